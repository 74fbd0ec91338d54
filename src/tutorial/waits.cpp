/*
 * Answers, for each kind of wait, whether its condition holds at this moment. UpdateCompletion in
 * the base class asks IsConditionMet, and each override looks through its own filter of storages
 * or building sites without changing anything. The constructors hand the prerequisites and the
 * auto-complete level to the base and keep only what the condition compares with.
 */
#include "tutorial/waits.h"

#include <utility>

#include "shell/levels/progression.h"
#include "tutorial/queries.h"

namespace tutorial {

WaitForMoneyInGrinderOutput::WaitForMoneyInGrinderOutput(List prerequisites, int requiredMoneyAmount,
                                                         int autoCompleteOnLevel)
    : TutorialPrerequisite(std::move(prerequisites), autoCompleteOnLevel), _requiredMoneyAmount(requiredMoneyAmount) {}

bool WaitForMoneyInGrinderOutput::IsConditionMet() const {
  // kAnyMoney is -1, a marker and not an amount, so it is turned into the smallest real demand, a
  // single unit.
  return AnyHolds(_grinderMoneyStorage, mechanic::ResourcesConfig::MoneyResourceTypeId,
                  _requiredMoneyAmount == kAnyMoney ? 1 : _requiredMoneyAmount);
}

WaitForResourceInTransformerOutput::WaitForResourceInTransformerOutput(List prerequisites, int requiredResourceType,
                                                                       int autoCompleteOnLevel)
    : TutorialPrerequisite(std::move(prerequisites), autoCompleteOnLevel),
      _requiredResourceType(requiredResourceType) {}

bool WaitForResourceInTransformerOutput::IsConditionMet() const {
  return AnyHolds(_outputStorage, _requiredResourceType, 1);
}

WaitForResourceRequirementForBuilding::WaitForResourceRequirementForBuilding(List prerequisites,
                                                                             int requiredResourceType,
                                                                             int autoCompleteOnLevel)
    : TutorialPrerequisite(std::move(prerequisites), autoCompleteOnLevel),
      _requiredResourceType(requiredResourceType) {}

bool WaitForResourceRequirementForBuilding::IsConditionMet() const {
  return AnyBuilding(_building, [this](const game::BuildingComponent& building) {
    // Only the current stage is asked, so a type that a later stage needs doesn't end the wait
    // early.
    return building.GetRequiredCollection(_requiredResourceType, building.GetCurrentStage()) > 0;
  });
}

WaitForBuildingToReceiveResources::WaitForBuildingToReceiveResources(List prerequisites, int requiredResourceType,
                                                                     int neededResourceAmount, int autoCompleteOnLevel)
    : TutorialPrerequisite(std::move(prerequisites), autoCompleteOnLevel),
      _requiredResourceType(requiredResourceType),
      _neededResourceAmount(neededResourceAmount) {}

bool WaitForBuildingToReceiveResources::IsConditionMet() const {
  return AnyHasReceived(_buildingSite, _requiredResourceType, _neededResourceAmount);
}

WaitForBuildingToReachStage::WaitForBuildingToReachStage(List prerequisites, int requiredStage, int requiredGameLevel,
                                                         int autoCompleteOnLevel)
    : TutorialPrerequisite(std::move(prerequisites), autoCompleteOnLevel),
      _requiredStage(requiredStage),
      _requiredGameLevel(requiredGameLevel) {}

bool WaitForBuildingToReachStage::IsConditionMet() const {
  // Each level's building starts again at stage 0, so the stage alone would hold back a player who
  // has moved on. With a required level of 0 and a stage of 2, a player on level 1 passes at any
  // stage. Up to and including the required level, the stage decides.
  if (shell::ProgressionInfo::CurrentLevel() > _requiredGameLevel) return true;
  return AnyBuilding(_buildingSite, [this](const game::BuildingComponent& building) {
    return building.GetCurrentStage() >= _requiredStage;
  });
}

}  // namespace tutorial
