// What the tutorial is made of: steps that the player is led through, and waits that hold a step back. They live
// outside the entity world and last across levels; the components below tell the world what starts, runs and completes.
#pragma once

#include <vector>

#include "ecs/ecs.h"
#include "engine/scene/scene_object.h"
#include "frame/static_data.h"
#include "game/states/tutorial_constants.h"

namespace tutorial {

using StepId = game::TutorialConstants::TutorialStepEnum;

// The saved flag of that step. None is ever set while the tutorial is switched off.
bool IsSavedAsCompleted(StepId id);

// Anything that a step can wait for. It is a system only so that its filters and services are filled in.
class TutorialPrerequisite : public ecs::InitSystem {
 public:
  using List = std::vector<TutorialPrerequisite*>;

  static constexpr int kNever = -1;  // as an auto-complete level

  const List Prerequisites;  // they gate a step, but not a wait

  TutorialPrerequisite(List prerequisites, int autoCompleteOnLevel);

  void Init() final {}

  bool IsCompleted() const { return _isCompleted; }
  virtual void SetCompleted(bool completionValue) { _isCompleted = completionValue; }

  // Completes it once its condition holds or its auto-complete level is reached; the latter leaves sub-steps open.
  virtual void UpdateCompletion();

  bool HasReachedAutoCompleteLevel() const;
  bool PrerequisitesCompleted() const;

 private:
  // False when the level lacks what it looks for.
  virtual bool IsConditionMet() const = 0;

  bool _isCompleted = false;
  int _autoCompleteOnLevel;
};

// What a step asks of the player. The fields that its kind does not use keep their defaults.
struct TutorialGoal {
  enum class Action {
    Gather,            // hold Amount of ResourceTypes; of any type if there are none
    PutIntoGrinder,    // everything carried
    TakeGrinderMoney,  // all of it
    PutIntoMachine,    // a unit of the one type
    TakeFromMachine,   // likewise
    PutIntoBuilding,   // likewise
    Unlock,            // UnlockableId; while the wallet falls short, EarnMoney runs beside it
    EarnMoney,         // for UnlockableId, by way of its sub-steps
    Hire,              // a carrier of CarrierType
    Upgrade,           // UpgradeId, up to the level Amount
    VisitUpgradeTable,
  };

  static constexpr int kFullInventory = -1;  // as an amount to gather

  Action Kind = Action::Gather;
  std::vector<int> ResourceTypes{};
  int Amount = 0;
  int UnlockableId = -1;
  int UpgradeId = -1;
  frame::CarrierType CarrierType{};
};

class TutorialStep : public TutorialPrerequisite {
 public:
  using StepList = std::vector<TutorialStep*>;

  const StepId TutorialStepId;  // shared by the like steps of the three grinder loops
  const StepList TutorialSubSteps;
  TutorialStep* Parent = nullptr;

  // Becomes the parent of its sub-steps.
  TutorialStep(StepId tutorialStepId, List prerequisites, StepList tutorialSubSteps, int autoCompleteOnLevel);

  // Completing a step completes all below it; reopening it reopens nothing else.
  void SetCompleted(bool completionValue) override;

  virtual TutorialGoal Goal() const = 0;

  // Where the arrow points, as things stand now; null for no arrow.
  virtual engine::Ref<engine::SceneObject> GetTutorialTargetTransform() const = 0;

  bool AllSubStepsAreCompleted() const;
  void Reset();  // reopens it and its waits
  void LoadStepProgress();

 protected:
  void ResetSubsteps() const;
};

// On a level entity for each running step. A parent keeps running beside its sub-steps.
struct TutorialStepInProgress {
  TutorialStep* CurrentStep = nullptr;
};

// The running steps in the order in which they started, so the last is the one that the player should be doing.
TutorialStep::StepList RunningSteps(const ecs::Filter<TutorialStepInProgress>& running);
bool IsRunning(const ecs::Filter<TutorialStepInProgress>& running, StepId id);

struct StartTutorialSignal {
  tutorial::TutorialStep* TutorialStep = nullptr;
  bool BackTrackedFromSubstep = false;  // a parent that is announced again because a sub-step has finished
};

struct CompletedTutorialStepSignal {
  tutorial::TutorialStep* TutorialStep = nullptr;
};

// On the entity of a sub-step, from its completion to the next frame.
struct RestoreParentTutorialStepTag {};

// Asks for the object rule of a step that has started. It is due once its entity has no Delay, and one that no rule
// fits ends with the level.
struct ExecuteToggleRuleTag {
  StepId RuleId{};
};

}  // namespace tutorial
