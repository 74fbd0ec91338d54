/*
 * Implements the tutorial steps about carrying resources. Each step describes its goal, finds the
 * object for the arrow and tests whether it is done, working from its settings and live filters
 * without storing any progress. Targets go through TargetOf, and an empty one leaves the arrow
 * hidden. Most conditions look at what an inventory or building holds now, so they can be true
 * from the start; the machine input step waits for a signal instead. SetTutorialTarget asks for a
 * target when a step starts or play begins, not every frame.
 */
#include "tutorial/carrying_steps.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/find.h"
#include "tutorial/queries.h"

namespace tutorial {
namespace {

using Action = TutorialGoal::Action;
using Target = engine::Ref<engine::SceneObject>;

}  // namespace

GatherResourcesTutorialStep::GatherResourcesTutorialStep(StepId id, List prerequisites,
                                                         std::vector<int> requiredResourceTypes,
                                                         int requiredResourceAmount, bool disableNavigation,
                                                         int autoCompleteOnLevel)
    : TutorialStep(id, std::move(prerequisites), {}, autoCompleteOnLevel),
      _requiredResourceTypes(std::move(requiredResourceTypes)),
      _requiredResourceAmount(requiredResourceAmount),
      _disableNavigation(disableNavigation) {}

TutorialGoal GatherResourcesTutorialStep::Goal() const {
  // The amount is passed on as it is, so a reader of the goal has to expect kFullInventory as well
  // as a plain count.
  return {.Kind = Action::Gather, .ResourceTypes = _requiredResourceTypes, .Amount = _requiredResourceAmount};
}

Target GatherResourcesTutorialStep::GetTutorialTargetTransform() const {
  // The empty target hides the arrow; the goal and the condition stay the same.
  if (_disableNavigation) return {};
  Target nearest;
  // Starts at the largest float so that the first accepted minable is taken. If there is no player
  // or nothing is accepted, the result stays empty.
  float shortest = std::numeric_limits<float>::max();
  for (const ecs::Entity player : _player.Entities()) {
    for (auto [entity, minable, view] : _minables) {
      if (!Accepts(minable.ResourceTypeIdToSpawn)) continue;
      // The distance is measured to the point the arrow would aim at, which may be an authored
      // target away from the minable itself.
      const Target target = TargetOf(entity);
      const float distance = glm::distance(frame::PositionOf(player), target->Position());
      // A tie keeps the one found first: with distances 7, 4 and 4 the second minable wins.
      if (distance >= shortest) continue;
      shortest = distance;
      nearest = target;
    }
  }
  return nearest;
}

bool GatherResourcesTutorialStep::IsConditionMet() const {
  return AnyInventory(_player, [this](const mechanic::InventoryComponent& inventory) {
    // kFullInventory is a marker and not a count, so it is handled before the comparison below.
    // Full means that not even one more unit fits, and the required types play no part in it.
    if (_requiredResourceAmount == TutorialGoal::kFullInventory) return !inventory.HasFreeSpace(1);
    return AmountIn(inventory) >= _requiredResourceAmount;
  });
}

bool GatherResourcesTutorialStep::Accepts(int resourceTypeId) const {
  // The empty list has to be tested first, since a search in it would find nothing and reject
  // every type.
  return _requiredResourceTypes.empty() || engine::Contains(_requiredResourceTypes, resourceTypeId);
}

int GatherResourcesTutorialStep::AmountIn(const mechanic::InventoryComponent& inventory) const {
  if (_requiredResourceTypes.empty()) return inventory.ResourceAmount();
  int amount = 0;
  // The types are added up, not required one by one: for types 1 and 2 and an amount of 5, two
  // units of the first and three of the second are enough. A type listed twice would be counted
  // twice.
  for (const int type : _requiredResourceTypes) amount += inventory.ResourceAmountOfType(type);
  return amount;
}

PutResourcesToGrinderStep::PutResourcesToGrinderStep(StepId id, List prerequisites, int autoCompleteOnLevel)
    : TutorialStep(id, std::move(prerequisites), {}, autoCompleteOnLevel) {}

TutorialGoal PutResourcesToGrinderStep::Goal() const { return {.Kind = Action::PutIntoGrinder}; }

// Takes the filter's first grinder, with no regard to distance.
Target PutResourcesToGrinderStep::GetTutorialTargetTransform() const { return TargetOf(_grinder.First()); }

bool PutResourcesToGrinderStep::IsConditionMet() const { return AnyIsEmpty(_player); }

TakeMoneyFromGrinderStep::TakeMoneyFromGrinderStep(StepId id, List prerequisites, int autoCompleteOnLevel)
    : TutorialStep(id, std::move(prerequisites), {}, autoCompleteOnLevel) {}

TutorialGoal TakeMoneyFromGrinderStep::Goal() const { return {.Kind = Action::TakeGrinderMoney}; }

Target TakeMoneyFromGrinderStep::GetTutorialTargetTransform() const { return TargetOf(_grinderMoneyStorage.First()); }

// Looks at the storage and not at the player's money, so a storage that is empty from the
// beginning already meets it.
bool TakeMoneyFromGrinderStep::IsConditionMet() const { return AnyIsEmpty(_grinderMoneyStorage); }

PutResourcesToTransformerStep::PutResourcesToTransformerStep(StepId id, List prerequisites, int requiredResourceType,
                                                             bool disableNavigation, int autoCompleteOnLevel)
    : TutorialStep(id, std::move(prerequisites), {}, autoCompleteOnLevel),
      _requiredResourceType(requiredResourceType),
      _disableNavigation(disableNavigation) {}

TutorialGoal PutResourcesToTransformerStep::Goal() const {
  return {.Kind = Action::PutIntoMachine, .ResourceTypes = {_requiredResourceType}};
}

Target PutResourcesToTransformerStep::GetTutorialTargetTransform() const {
  if (_disableNavigation) return {};
  // The resource type selects the machine input, so that the arrow doesn't lead to a machine for
  // something else.
  return TargetOf(HolderFor(_transformer, _requiredResourceType));
}

bool PutResourcesToTransformerStep::IsConditionMet() const {
  for (auto [input, collected] : _transformerCollectedResource) {
    // One signal that lists the type is enough, whatever else was collected with it.
    if (engine::Contains(collected.ResourceTypeIds, _requiredResourceType)) return true;
  }
  return false;
}

TakeResourceFromTransformerOutputStep::TakeResourceFromTransformerOutputStep(StepId id, List prerequisites,
                                                                             int requiredResourceType,
                                                                             int autoCompleteOnLevel)
    : TutorialStep(id, std::move(prerequisites), {}, autoCompleteOnLevel),
      _requiredResourceType(requiredResourceType) {}

TutorialGoal TakeResourceFromTransformerOutputStep::Goal() const {
  return {.Kind = Action::TakeFromMachine, .ResourceTypes = {_requiredResourceType}};
}

Target TakeResourceFromTransformerOutputStep::GetTutorialTargetTransform() const {
  return TargetOf(HolderFor(_transformerOutput, _requiredResourceType));
}

bool TakeResourceFromTransformerOutputStep::IsConditionMet() const {
  // A unit the player already carried counts too, as the test doesn't ask where it came from.
  return AnyHolds(_player, _requiredResourceType, 1);
}

PutResourceToBuildingSiteStep::PutResourceToBuildingSiteStep(StepId id, List prerequisites, int requiredResourceType,
                                                             int autoCompleteOnLevel)
    : TutorialStep(id, std::move(prerequisites), {}, autoCompleteOnLevel),
      _requiredResourceType(requiredResourceType) {}

TutorialGoal PutResourceToBuildingSiteStep::Goal() const {
  return {.Kind = Action::PutIntoBuilding, .ResourceTypes = {_requiredResourceType}};
}

// The filter requires an authored target, so TargetOf returns that one here and never the
// building's own object.
Target PutResourceToBuildingSiteStep::GetTutorialTargetTransform() const { return TargetOf(_buildingSite.First()); }

bool PutResourceToBuildingSiteStep::IsConditionMet() const {
  // A single unit completes the step, however many the building still needs.
  return AnyHasReceived(_buildingSite, _requiredResourceType, 1);
}

}  // namespace tutorial
