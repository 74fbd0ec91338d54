// The systems through which the round's flow reaches analytics.
#pragma once

#include "ecs/ecs.h"
#include "frame/level_entities.h"
#include "shell/levels/level_spawner.h"
#include "shell/states/game_state.h"

namespace monetization {

// Feeds the LevelProgressionTracker. It misses a state that a later system of the same pass enters.
class LevelProgressionAnalyticsEventsTracker final : public ecs::RunSystem {
 public:
  static constexpr const char* LevelFinishEventCode = "level_finish";  // sent in place of the table's LevelCompleted

  void Run() override;

 private:
  void DescribeSpawnedLevel() const;
  static void SubmitLevelCompletedEvent();

  ecs::Filter<frame::LevelSpawnedSignal> _levelSpawnedSignal{this};
  ecs::Filter<shell::AddressableLevelAsset> _addresableLevelAsset{this};
  ecs::Filter<shell::GamePlayState, shell::StateEnter> _onEnterGamePlay{this};
  ecs::Filter<shell::RoundCompletedState, shell::StateEnter> _onRoundCompleted{this};
  ecs::Filter<shell::RoundFailedState, shell::StateEnter> _onRoundFailed{this};
  ecs::Filter<shell::RestartRoundState, shell::StateEnter> _onRoundRestart{this};
  ecs::Filter<shell::NextLevelState, shell::StateEnter> _onNextLevelEnter{this};
};

// When the first level spawns, makes sure that the ad service still reports to analytics, and logs what it found.
class UAnalyticsBinderSystem final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<frame::LevelSpawnedSignal> _spawned{this};
  bool _initialized = false;
};

}  // namespace monetization
