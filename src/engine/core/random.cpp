#include "engine/core/random.h"

#include <sys/random.h>

#include <cerrno>
#include <random>

namespace engine {

// SplitMix64: every seed is as good as any other, which suits forks and the small seeds written in content.
uint64_t Random::Next() {
  uint64_t bits = _state += 0x9e3779b97f4a7c15U;
  bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
  bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
  return bits ^ (bits >> 31U);
}

float Random::Value() { return static_cast<float>(Next() >> 40U) * 0x1p-24F; }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) { return Lerp(min, max, Value()); }

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.0F, 2 * kPi);
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::OnUnitSphere() {
  const float angle = Range(0.0F, 2 * kPi);
  const float height = Range(-1.0F, 1.0F);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

uint64_t SystemRandom() {
  uint64_t bits = 0;
  auto* const bytes = reinterpret_cast<unsigned char*>(&bits);
  for (size_t taken = 0; taken < sizeof bits;) {
    const ssize_t count = getrandom(bytes + taken, sizeof bits - taken, 0);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {  // a kernel too old for the call: the library has its own way to the same source
      std::random_device source;
      return uint64_t{source()} << 32U | source();
    }
    taken += static_cast<size_t>(count);
  }
  return bits;
}

}  // namespace engine
