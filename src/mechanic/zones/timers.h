// Each interactor's countdown in a zone, and the activation when it runs out. Both stand still outside play.
#pragma once

#include "frame/time_service.h"
#include "mechanic/upgrades/upgrades_data.h"
#include "mechanic/zones/zone.h"
#include "shell/states/game_state.h"

namespace mechanic {

// What the two systems share: the zones with somebody in them, while the timers run.
class ZoneTimerSystem : public ecs::RunSystem {
 public:
  explicit ZoneTimerSystem(engine::Ref<UpgradesConfig> config) : _config(config) {}

  void Run() final;

 protected:
  virtual void Process(ecs::Entity zone, InteractionTimers& timers, ecs::Entity interactor) = 0;

  engine::Ref<UpgradesConfig> _config;

 private:
  ecs::Filter<InteractiveZone, CurrentlyInteractingList, InteractionTimers, ZoneTimersAreRunningTag> _zones{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
  ecs::Filter<shell::NextLevelState> _nextLevel{this};
};

class InteractionActivationProcessing final : public ZoneTimerSystem {
 public:
  using ZoneTimerSystem::ZoneTimerSystem;

 private:
  void Process(ecs::Entity zone, InteractionTimers& timers, ecs::Entity interactor) override;
};

class InteractionTimerProcessing final : public ZoneTimerSystem {
 public:
  using ZoneTimerSystem::ZoneTimerSystem;

  // The interactor's full interval in seconds.
  static float MaxTimeUntilActivationWithUpgrades(const UpgradesConfig& config, const InteractionTimers& timers,
                                                  ecs::Entity interactor);

  // A bigger backpack is also quicker to fill and to empty.
  static float UpgradedPlayerInteractionDuration(const UpgradesConfig& config, int upgradeType, float time);

 private:
  void Process(ecs::Entity zone, InteractionTimers& timers, ecs::Entity interactor) override;

  ecs::Service<frame::TimeService> _time{this};
};

}  // namespace mechanic
