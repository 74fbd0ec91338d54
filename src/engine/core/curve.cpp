#include "engine/core/curve.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
  return (to.Value - from.Value) / (to.Time - from.Time);
}

// Flat at a peak or a trough, else the harmonic mean of the two sides, which keeps each span monotonic.
float AutomaticSlope(const std::vector<Curve::Key>& keys, size_t i) {
  if (keys.size() == 1) return 0;
  if (i == 0) return SlopeBetween(keys[0], keys[1]);
  const float before = SlopeBetween(keys[i - 1], keys[i]);
  if (i + 1 == keys.size()) return before;
  const float after = SlopeBetween(keys[i], keys[i + 1]);
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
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
  const auto to = std::partition_point(_keys.begin(), _keys.end(), [&](const Key& key) { return key.Time <= time; });
  if (to == _keys.begin()) return to->Value;
  const auto from = to - 1;
  if (to == _keys.end()) return from->Value;

  const float span = to->Time - from->Time;
  const float t = (time - from->Time) / span;
  const float rest = 1 - t;
  return from->Value + (to->Value - from->Value) * t * t * (3 - 2 * t) +
         span * t * rest * (*from->SlopeOut * rest - *to->SlopeIn * t);
}

}  // namespace engine
