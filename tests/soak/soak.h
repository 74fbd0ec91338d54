// Tests that look for faults at random. Run plainly they are short and always the same. `./run soak` runs them again
// and again, longer each time than that, with ORVENDALE_SOAK set to a new seed; setting it by hand repeats such a
// round.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/random.h"

namespace support {

inline uint64_t SoakSeed() {
  const char* seed = std::getenv("ORVENDALE_SOAK");
  return seed != nullptr ? std::stoull(seed) : 0;
}

// How much of something to do.
inline int SoakAmount(int shortForm, int longForm) { return SoakSeed() == 0 ? shortForm : longForm; }

template <class List>
const auto& Pick(const List& list, engine::Random& random) {
  return list[random.Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace support
