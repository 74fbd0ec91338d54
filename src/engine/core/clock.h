// The one clock: game time, real time and the calendar. All three move only when the engine steps.
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/global.h"

namespace engine {

class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static constexpr float kFixedDeltaTime = 0.02F;  // seconds of game time in one physics step
  static constexpr float kMaxDeltaTime = 0.1F;     // a longer frame counts as this long

  // Game time, which follows the time scale: seconds at the start of this frame, and since the frame before.
  double Now() const { return _now; }
  float DeltaTime() const { return _deltaTime; }

  // Real time. The delta is capped like the game's; the total is not.
  double RealNow() const { return _realNow; }
  float UnscaledDeltaTime() const { return _unscaledDeltaTime; }

  // Takes effect with the next frame.
  float Scale() const { return _scale; }
  void SetScale(float scale);

  int64_t FrameCount() const { return _frameCount; }

  TimePoint UtcNow() const;
  TimePoint LocalNow() const { return UtcNow() + _utcOffset; }  // the wall clock's reading, as if it were UTC

  // For the engine.
  void SetCalendar(TimePoint utcAtStart, std::chrono::seconds utcOffset);
  void Advance(double realSeconds);
  bool TakeFixedStep();  // true while a whole physics step of game time is still unsimulated

 private:
  double _now = 0;
  double _realNow = 0;
  double _unsimulated = 0;
  float _deltaTime = 0;
  float _unscaledDeltaTime = 0;
  float _scale = 1;
  int64_t _frameCount = 0;
  TimePoint _utcAtStart;
  std::chrono::seconds _utcOffset{0};
};

inline Clock& Time() { return Global<Clock>(); }

}  // namespace engine
