// The steps that teach a resource's way: out of the ground, into the grinder or a machine, and on to the building.
#pragma once

#include <vector>

#include "game/buildings/building.h"
#include "game/mining/minable.h"
#include "game/transform/grinder.h"
#include "game/transform/transformer.h"
#include "mechanic/zones/interactors.h"
#include "mechanic/zones/zone.h"
#include "tutorial/arrow.h"
#include "tutorial/step.h"

namespace tutorial {

using PlayerFilter = ecs::Filter<mechanic::PlayerInteractorTag, mechanic::ResourceInventory, frame::EngineView>;

// No types stand for any type, and the amount may be TutorialGoal::kFullInventory. Points at the nearest minable.
class GatherResourcesTutorialStep final : public TutorialStep {
 public:
  // disableNavigation only takes the arrow away; the player still has to gather the same amount.
  GatherResourcesTutorialStep(StepId id, List prerequisites, std::vector<int> requiredResourceTypes,
                              int requiredResourceAmount, bool disableNavigation, int autoCompleteOnLevel);

  TutorialGoal Goal() const override;
  // The choice is made at the moment of the call, from where the player stands then. It doesn't
  // follow the player afterwards.
  engine::Ref<engine::SceneObject> GetTutorialTargetTransform() const override;

 private:
  bool IsConditionMet() const override;
  bool Accepts(int resourceTypeId) const;
  // Counts all that the inventory holds if no types are required, else the sum over the listed
  // types.
  int AmountIn(const mechanic::InventoryComponent& inventory) const;

  // Used both to choose minables for the arrow and to count what is carried, so the two can't
  // disagree on what is wanted.
  std::vector<int> _requiredResourceTypes;
  // A total over all accepted types, not an amount for each.
  int _requiredResourceAmount;
  bool _disableNavigation;
  PlayerFilter _player{this};
  // Dead and locked minables are left out, so the arrow isn't sent to one of them even if it is
  // the nearest.
  ecs::Filter<game::MinableResource, frame::EngineView>::Without<game::DeadTag, mechanic::LockedTag> _minables{this};
};

// Until the player carries nothing, wherever it went.
class PutResourcesToGrinderStep final : public TutorialStep {
 public:
  PutResourcesToGrinderStep(StepId id, List prerequisites, int autoCompleteOnLevel);

  TutorialGoal Goal() const override;
  engine::Ref<engine::SceneObject> GetTutorialTargetTransform() const override;

 private:
  bool IsConditionMet() const override;

  PlayerFilter _player{this};
  // Serves the arrow alone; the condition reads only the player's inventory.
  ecs::Filter<game::GrinderTag, frame::EngineView> _grinder{this};
};

// Done when a grinder's money storage is empty. The player's inventory is not looked at.
class TakeMoneyFromGrinderStep final : public TutorialStep {
 public:
  TakeMoneyFromGrinderStep(StepId id, List prerequisites, int autoCompleteOnLevel);

  TutorialGoal Goal() const override;
  engine::Ref<engine::SceneObject> GetTutorialTargetTransform() const override;

 private:
  bool IsConditionMet() const override;

  // Used twice: the inventory is for the condition, and the view gives the arrow an object to aim
  // at.
  ecs::Filter<game::GrinderMoneyStorageTag, mechanic::ResourceInventory, frame::EngineView> _grinderMoneyStorage{this};
};

// Only a unit that is put in while the step runs counts.
class PutResourcesToTransformerStep final : public TutorialStep {
 public:
  // As in the gathering step, disableNavigation hides the arrow and leaves the condition as it is.
  PutResourcesToTransformerStep(StepId id, List prerequisites, int requiredResourceType, bool disableNavigation,
                                int autoCompleteOnLevel);

  TutorialGoal Goal() const override;
  engine::Ref<engine::SceneObject> GetTutorialTargetTransform() const override;

 private:
  bool IsConditionMet() const override;

  int _requiredResourceType;
  bool _disableNavigation;
  // Only tells the arrow where to go. What these inventories hold doesn't complete the step.
  ecs::Filter<game::TransformerInputTag, mechanic::ResourceInventory, frame::EngineView> _transformer{this};
  // The input tag matters: without it, a resource collected by anything else, such as the player,
  // would complete the step.
  ecs::Filter<game::TransformerInputTag, mechanic::CollectedResourceSignal> _transformerCollectedResource{this};
};

// Done when the player holds one unit of the type. The machine's output is used only to aim the
// arrow, so emptying it is not needed.
class TakeResourceFromTransformerOutputStep final : public TutorialStep {
 public:
  TakeResourceFromTransformerOutputStep(StepId id, List prerequisites, int requiredResourceType,
                                        int autoCompleteOnLevel);

  TutorialGoal Goal() const override;
  engine::Ref<engine::SceneObject> GetTutorialTargetTransform() const override;

 private:
  bool IsConditionMet() const override;

  int _requiredResourceType;
  PlayerFilter _player{this};
  ecs::Filter<game::TransformerOutputTag, mechanic::ResourceInventory, frame::EngineView> _transformerOutput{this};
};

// Sees only a building that names a tutorial target.
class PutResourceToBuildingSiteStep final : public TutorialStep {
 public:
  PutResourceToBuildingSiteStep(StepId id, List prerequisites, int requiredResourceType, int autoCompleteOnLevel);

  TutorialGoal Goal() const override;
  engine::Ref<engine::SceneObject> GetTutorialTargetTransform() const override;

 private:
  bool IsConditionMet() const override;

  int _requiredResourceType;
  // The arrow and the condition share this filter, so a delivery to a building without an authored
  // target doesn't complete the step.
  ecs::Filter<game::BuildingSite, TutorialTargetTransformRef> _buildingSite{this};
};

}  // namespace tutorial
