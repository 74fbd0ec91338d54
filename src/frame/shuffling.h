// Putting lists into a random order, and into the order of distance.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace frame {

class ListExtensions {
 public:
  // In place, with every order equally likely. Draws from a generator of its own.
  template <class List>
  static void Shuffle(List& list) {
    engine::Random& rng = Generator();
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
      std::swap(list[rng.Range(0, count)], list[count - 1]);
    }
  }

 private:
  static engine::Random& Generator();
};

// A candidate's place in some list, to be sorted by how far away it is.
struct IdxWithDistance {
  float Distance = 0;
  int Idx = 0;
};

// Deals ids in a random order, and shuffles again when it has run through them.
class RandomIDShuffle {
 public:
  std::vector<int> IDS;
  int Current = 0;  // the place of the id that was dealt last

  explicit RandomIDShuffle(int count);  // the ids 0 .. count - 1
  explicit RandomIDShuffle(std::vector<int> ids);

  void Shuffle();
  int Next();
};

}  // namespace frame
