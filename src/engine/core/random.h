// Random numbers that are the same for a seed on every machine.
#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/math.h"

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0) : _state(seed) {}

  uint64_t Next();
  float Value();                         // in [0, 1)
  int Range(int min, int maxExclusive);  // `min` if the range is empty
  float Range(float min, float max);
  Vec2 InsideUnitCircle();
  Vec3 OnUnitSphere();

  // A generator of its own for a system, so that its draws leave everyone else's alone.
  Random Fork() { return Random(Next()); }

 private:
  uint64_t _state;
};

// The shared generator, seeded by the engine. Main thread only.
inline Random& Rng() { return Global<Random>(); }

// Bits from the operating system's own source, for what must differ from one install to the next, such as an id or a
// seed. No seed repeats them, and they leave the shared generator as it was.
uint64_t SystemRandom();

}  // namespace engine
