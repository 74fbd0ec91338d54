/*
 * Fills in the slopes that the keys leave open when a curve is made, so that evaluating only has
 * to find the span around a time and run the cubic through it.
 */
#include "engine/core/curve.h"

#include <algorithm>

#include "engine/core/cubic.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Needs two different times, or it divides by zero; hence the rule that keys rise in time.
float Secant(const Curve::Key& from, const Curve::Key& to) { return (to.Value - from.Value) / (to.Time - from.Time); }

float AutomaticSlope(const std::vector<Curve::Key>& keys, size_t i) {
  if (keys.size() == 1) return 0;
  if (i == 0) return Secant(keys[0], keys[1]);
  const float before = Secant(keys[i - 1], keys[i]);
  if (i + 1 == keys.size()) return before;
  // Spans with slopes 1 and 3 give 2 * 1 * 3 / (1 + 3) = 1.5.
  return MonotonicSlope(before, Secant(keys[i], keys[i + 1]));
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
  Require(!_keys.empty(), "a curve needs a key");
  for (size_t i = 0; i < _keys.size(); ++i) {
    const float slope = AutomaticSlope(_keys, i);
    _keys[i].SlopeIn = _keys[i].SlopeIn.value_or(slope);
    _keys[i].SlopeOut = _keys[i].SlopeOut.value_or(slope);
  }
}

float Curve::Evaluate(float time) const {
  // Finds the first key later than `time`. A time exactly on a key therefore starts that key's
  // span, with t = 0.
  const auto to = std::partition_point(_keys.begin(), _keys.end(), [&](const Key& key) { return key.Time <= time; });
  if (to == _keys.begin()) return to->Value;
  const auto from = to - 1;
  if (to == _keys.end()) return from->Value;

  const float span = to->Time - from->Time;
  return CubicBetween(from->Value, to->Value, *from->SlopeOut, *to->SlopeIn, span, (time - from->Time) / span);
}

}  // namespace engine
