// The level's building: built in ordered stages, saved under the level's index, and finished once.
#pragma once

#include <vector>

#include "ecs/ecs.h"
#include "frame/view.h"
#include "game/buildings/requirements.h"
#include "mechanic/saveload/serializable_dictionary.h"

namespace game {

class BuildingComponent final : public frame::ViewComponent {
 public:
  using RequirementLists = std::vector<engine::Ref<ResourceRequirementList>>;

  static constexpr int kAllStages = -1;

  std::vector<BuildingStages> stages;         // if none are given, collected from the parts below this object
  engine::Ref<engine::SceneObject> scaffold;  // stands until the building is complete; may be left out

  void Describe(engine::Fields& fields) override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  // From 0; the number of stages once the building is complete.
  int GetCurrentStage() const { return _currentStage; }
  int StageCount() const { return static_cast<int>(stages.size()); }
  bool IsBuildingCompleted() const { return _currentStage >= StageCount(); }
  static int GetBuildingNumber();

  // None once the building is complete.
  RequirementLists GetCurrentStageRequirements() const;

  // The stage's sums decide, not its single requirements.
  bool IsCurrentStageCompleted() const;

  // The amounts of a type that have landed, and that are needed, in one stage or in kAllStages.
  int GetFinishedCollection(int resourceTypeId, int stage) const;
  int GetRequiredCollection(int resourceTypeId, int stage) const;

  // What has been sent so far, landed or not. This is the saved progress.
  const mechanic::ResourceCounters& ResourcesCollected() const { return _resourcesCollected; }

  // Books an amount as sent. What the current stage has no use for is dropped.
  void AddResource(int resourceTypeId, int resourceAmount);

  // Completes stages, shows finished parts, saves and signals. The update that finds the building complete is its last.
  void UpdateBuilding(bool isNewPartUnlockAnimated);

  // Whatever the stage still lacks. Does nothing to a complete building.
  void CompleteCurrentStage();

  void ScheduleBuildingSave() const;

  // What was in flight when the game was saved counts as landed.
  void LoadBuildingProgress();

  void CollectRequirements();
  void TryAddRequirement(ResourceRequirementList& list);

 private:
  // In build order.
  std::vector<ResourceRequirement*> RequirementsOf(int stage) const;
  int Sum(int ResourceRequirement::*amount, int resourceTypeId, int stage) const;

  int _currentStage = 0;
  bool _hasWonItsRound = false;  // the level index has moved on, so a save now would land on the next building
  mechanic::ResourceCounters _resourcesCollected;
  ecs::Entity _entity;
};

struct BuildingSite {
  engine::Ref<game::BuildingComponent> BuildingComponent;
};

struct LoadBuildingProgressTag {};
struct LoadedBuildingProgressSignal {};
struct UpdatedBuildingSignal {};
struct CompletedBuildingStageSignal {};  // one stands for all the stages completed in a pass

// Places the current level's building where this object stands.
class BuildingSpawner final : public frame::ViewComponent {
 public:
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

}  // namespace game
