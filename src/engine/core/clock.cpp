/*
 * Turns the real length of each frame into capped and scaled game time, which it then hands out in
 * whole physics steps.
 */
#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

void Clock::SetScale(float scale) {
  Require(scale >= 0, "the time scale can't be {}", scale);
  _scale = scale;
}

Clock::TimePoint Clock::UtcNow() const {
  return _utcAtStart + std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(_realNow));
}

void Clock::SetCalendar(TimePoint utcAtStart, std::chrono::seconds utcOffset) {
  _utcAtStart = utcAtStart;
  _utcOffset = utcOffset;
}

void Clock::Advance(double realSeconds) {
  ++_frameCount;
  _realNow += realSeconds;
  // The cap comes before the scale: a frame of 0.5 s at scale 2 adds 0.5 to real time but 0.1 * 2
  // = 0.2 to game time.
  _unscaledDeltaTime = std::min(static_cast<float>(realSeconds), kMaxDeltaTime);
  _deltaTime = _unscaledDeltaTime * _scale;
  _now += _deltaTime;
  _unsimulated += _deltaTime;
}

bool Clock::TakeFixedStep() {
  if (_unsimulated < kFixedDeltaTime) return false;
  // The rest is kept for later frames: 0.05 s gives two steps and leaves 0.01.
  _unsimulated -= kFixedDeltaTime;
  return true;
}

}  // namespace engine
