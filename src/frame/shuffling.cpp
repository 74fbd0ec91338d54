/*
 * The shuffles draw from two sources: ListExtensions from a generator forked off the engine's,
 * RandomIDShuffle from the engine's own.
 */
#include "frame/shuffling.h"

#include <numeric>

#include "engine/core/global.h"

namespace frame {
namespace {

struct ShuffleState {
  engine::Random Rng = engine::Rng().Fork();
};

}  // namespace

engine::Random& ListExtensions::Generator() { return engine::Global<ShuffleState>().Rng; }

RandomIDShuffle::RandomIDShuffle(int count) : IDS(count) {
  std::iota(IDS.begin(), IDS.end(), 0);
  Shuffle();
}

RandomIDShuffle::RandomIDShuffle(std::vector<int> ids) : IDS(std::move(ids)) { Shuffle(); }

void RandomIDShuffle::Shuffle() {
  for (int& id : IDS) std::swap(id, IDS[engine::Rng().Range(0, static_cast<int>(IDS.size()))]);
  Current = 0;
}

int RandomIDShuffle::Next() {
  // After construction, three ids are dealt from places 1 and 2, then reshuffled and dealt from 0,
  // 1 and 2. With no ids, at() throws.
  if (++Current >= static_cast<int>(IDS.size())) Shuffle();
  return IDS.at(Current);
}

}  // namespace frame
