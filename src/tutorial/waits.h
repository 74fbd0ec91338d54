// The waits: conditions that hold a step back without asking anything of the player. Once met, they stay met.
#pragma once

#include "game/buildings/building.h"
#include "game/transform/grinder.h"
#include "game/transform/transformer.h"
#include "tutorial/step.h"

namespace tutorial {

class WaitForMoneyInGrinderOutput final : public TutorialPrerequisite {
 public:
  static constexpr int kAnyMoney = -1;

  WaitForMoneyInGrinderOutput(List prerequisites, int requiredMoneyAmount, int autoCompleteOnLevel);

 private:
  bool IsConditionMet() const override;

  int _requiredMoneyAmount;
  ecs::Filter<game::GrinderMoneyStorageTag, mechanic::ResourceInventory, frame::EngineView> _grinderMoneyStorage{this};
};

class WaitForResourceInTransformerOutput final : public TutorialPrerequisite {
 public:
  WaitForResourceInTransformerOutput(List prerequisites, int requiredResourceType, int autoCompleteOnLevel);

 private:
  bool IsConditionMet() const override;

  int _requiredResourceType;
  ecs::Filter<game::TransformerOutputTag, mechanic::ResourceInventory, frame::EngineView> _outputStorage{this};
};

// Until the stage that is being built asks for the type.
class WaitForResourceRequirementForBuilding final : public TutorialPrerequisite {
 public:
  WaitForResourceRequirementForBuilding(List prerequisites, int requiredResourceType, int autoCompleteOnLevel);

 private:
  bool IsConditionMet() const override;

  int _requiredResourceType;
  ecs::Filter<game::BuildingSite> _building{this};
};

class WaitForBuildingToReceiveResources final : public TutorialPrerequisite {
 public:
  WaitForBuildingToReceiveResources(List prerequisites, int requiredResourceType, int neededResourceAmount,
                                    int autoCompleteOnLevel);

 private:
  bool IsConditionMet() const override;

  int _requiredResourceType;
  int _neededResourceAmount;
  ecs::Filter<game::BuildingSite> _buildingSite{this};
};

// Until the building has reached the stage, or the player is past the level. Both are indexes.
class WaitForBuildingToReachStage final : public TutorialPrerequisite {
 public:
  WaitForBuildingToReachStage(List prerequisites, int requiredStage, int requiredGameLevel, int autoCompleteOnLevel);

 private:
  bool IsConditionMet() const override;

  int _requiredStage;
  int _requiredGameLevel;
  ecs::Filter<game::BuildingSite> _buildingSite{this};
};

}  // namespace tutorial
