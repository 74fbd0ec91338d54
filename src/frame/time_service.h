// The frame clock that all systems read, the two systems that set it, and countdowns against it.
#pragma once

#include "ecs/ecs.h"
#include "engine/core/math.h"

namespace frame {

// Seconds of scaled time. It is set at the end of a list, so the update list reads the values of the frame before.
struct TimeService {
  float Time = 0;
  float DeltaTime = 0;
  float FixedDeltaTime = 0;
};

// Lowers a timer and says whether it has run out.
inline bool CountDown(float& remaining, float deltaTime) {
  remaining -= deltaTime;
  return remaining <= engine::kEpsilon;
}

class EngineTimeSystem final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Service<TimeService> _time{this};
};

class FixedTimeSystem final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Service<TimeService> _time{this};
};

// Counts down the `RemainingTime` of every Timer, and removes the component when it has run out.
template <class Timer>
class CountdownSystem : public ecs::RunSystem {
 public:
  void Run() override {
    for (auto [entity, timer] : _filter) {
      if (CountDown(timer.RemainingTime, _time->DeltaTime)) entity.template Remove<Timer>();
    }
  }

 private:
  ecs::Filter<Timer> _filter{this};
  ecs::Service<TimeService> _time{this};
};

struct WaitTimer {
  float RemainingTime = 0;
};

class WaitTimerSystem final : public CountdownSystem<WaitTimer> {};

}  // namespace frame
