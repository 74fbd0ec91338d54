/*
 * Copies the engine clock into the shared TimeService, with the frame values and the fixed step
 * set by separate systems.
 */
#include "frame/time_service.h"

#include "engine/core/clock.h"

namespace frame {

void EngineTimeSystem::Run() {
  _time->Time = static_cast<float>(engine::Time().Now());
  _time->DeltaTime = engine::Time().DeltaTime();
}

void FixedTimeSystem::Run() { _time->FixedDeltaTime = engine::Clock::kFixedDeltaTime; }

}  // namespace frame
