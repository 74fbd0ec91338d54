// What follows when a stage is complete: an ad break between stages, and the end of the round after the last.
#pragma once

#include "ecs/ecs.h"
#include "engine/ui/button.h"
#include "game/buildings/building.h"
#include "shell/states/game_state.h"
#include "shell/ui/screens.h"

namespace game {

// A request to finish the current stage without its materials. The parts that it lacks stay hidden.
struct CompleteCurrentStageSignal {};

// For testing: its object must be switched off, or carry DisableIfNotDebugBuild.
class CompleteBuildingStageButton final : public shell::AUIEntity {
 public:
  engine::Ref<engine::Button> button;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void Init(ecs::World& world, ecs::Entity screen) override;

 private:
  void CompleteBuildingStage() const;

  ecs::World* _world = nullptr;
};

class CompleteCurrentStage final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<BuildingSite> _buildings{this};
  ecs::Filter<CompleteCurrentStageSignal> _signal{this};
};

// A round is won once, whether a state button or the building got there first.
class BuildingCompletionTracker final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<BuildingSite, UpdatedBuildingSignal> _buildings{this};
  ecs::Filter<shell::RoundCompletedState> _won{this};
};

// The last stage gets none: the ad before the next level follows it.
class InterstitialOnBuildingStageCompletion final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<BuildingSite, CompletedBuildingStageSignal> _building{this};
};

}  // namespace game
