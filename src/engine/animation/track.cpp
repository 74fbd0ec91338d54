/*
 * Works out a slope for the keys once, on construction, and samples the curve between them
 * afterwards. A loop is first closed with a copy of its first key one period later, on which both
 * the slopes and the wrapping of time rely.
 */
#include "engine/animation/track.h"

#include <algorithm>
#include <utility>

#include "engine/core/cubic.h"

namespace engine {
namespace {

Vec4 Secant(const TrackKey& from, const TrackKey& to) { return (to.Value - from.Value) / (to.Time - from.Time); }

Vec4 SlopeBetween(Vec4 before, Vec4 after) {
  Vec4 slope(0);
  for (int i = 0; i < Vec4::length(); ++i) slope[i] = MonotonicSlope(before[i], after[i]);
  return slope;
}

}  // namespace

Track::Track(std::vector<TrackKey> keys, float period) : _keys(std::move(keys)), _period(period) {
  if (_keys.size() < 2) return;
  TrackKey closing = _keys.front();
  closing.Time += _period;
  // Keys at 0.5 and 1.5 with a period of 2 get a closing key at 2.5. Nothing is added if the last
  // key already stands there, or if the period is 0.
  if (closing.Time > _keys.back().Time) _keys.push_back(closing);
  FitSlopes();
}

void Track::FitSlopes() {
  const size_t last = _keys.size() - 1;
  for (size_t i = 1; i < last; ++i) {
    _keys[i].Slope = SlopeBetween(Secant(_keys[i - 1], _keys[i]), Secant(_keys[i], _keys[i + 1]));
  }
  if (_period <= 0) return;
  // Both ends of a loop are the same moment, so they share a slope taken across the seam. Without
  // a loop the end slopes stay 0.
  _keys[0].Slope = _keys[last].Slope = SlopeBetween(Secant(_keys[last - 1], _keys[last]), Secant(_keys[0], _keys[1]));
}

// In that loop, time 0.2 becomes 2.2, between the last key and the closing one.
float Track::Wrapped(float time) const { return time < _keys.front().Time ? time + _period : time; }

std::vector<TrackKey>::const_iterator Track::FirstKeyAfter(float time) const {
  return std::find_if(_keys.begin(), _keys.end(), [time](const TrackKey& key) { return key.Time > time; });
}

Vec4 Track::Sample(float time) const {
  time = Wrapped(time);
  const auto to = FirstKeyAfter(time);
  if (to == _keys.begin()) return to->Value;
  const auto from = to - 1;
  if (to == _keys.end()) return from->Value;

  const float span = to->Time - from->Time;
  const float t = (time - from->Time) / span;
  if (to->Arrival) return from->Value + (to->Value - from->Value) * Evaluate(*to->Arrival, t);
  return CubicBetween(from->Value, to->Value, from->Slope, to->Slope, span, t);
}

Vec4 Track::SampleStepped(float time) const {
  const auto next = FirstKeyAfter(Wrapped(time));
  return next == _keys.begin() ? next->Value : (next - 1)->Value;
}

}  // namespace engine
