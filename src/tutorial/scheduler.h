// Running the tutorial: choosing the next step, testing the running ones, and saving each completion at once. Nothing
// starts or completes while the win screen is up, and a step that a new level interrupts starts afresh there.
#pragma once

#include "shell/states/game_state.h"
#include "tutorial/graph.h"
#include "tutorial/object_rules.h"
#include "tutorial/step.h"

namespace tutorial {

// The frame after a sub-step has finished, announces its parent again, so that arrow and text return to it.
class RestoreParentTutorialStep final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<TutorialStepInProgress, RestoreParentTutorialStepTag> _tutorial{this};
};

// Owns the graph, which is empty when the tutorial is switched off. Starts a top-level step when none is running.
class ScheduleTutorialStep final : public ecs::RunSystem {
 public:
  // The steps and waits join `mainSystems`, the list that this system's group is about to be added to.
  ScheduleTutorialStep(ecs::SystemGroup& mainSystems, engine::Ref<game::GameConfig> gameConfig);

  void Init() override;  // the mechanic must have loaded the saved state
  void Run() override;

  static void CreateTutorialStep(TutorialStep& tutorialStep, ecs::World& world, bool backTracedFromChildStep);

 private:
  void AddPrerequisitesAsInitSystems(ecs::SystemGroup& mainSystems) const;
  static void UpdateSimplePrerequisitesCompletion(const TutorialPrerequisite& parentPrerequisite);
  void TryScheduleNextTutorialStep();
  void RemoveCompletedTutorialSteps();

  TutorialGraph _graph;
  TutorialStep::StepList _tutorialSteps;  // the top-level steps that may still be open
  ecs::Filter<TutorialStepInProgress> _tutorialStepInProgress{this};
  ecs::Filter<shell::RoundCompletedState> _roundCompleted{this};
};

// Reports the running steps that are done, and starts the sub-steps that are ready.
class UpdateTutorialStepCompletion final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  void StartReadySubSteps(const TutorialStep& parent) const;

  ecs::Filter<TutorialStepInProgress> _tutorial{this};
  ecs::Filter<shell::RoundCompletedState> _roundCompleted{this};
};

class SaveTutorialProgress final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<CompletedTutorialStepSignal> _completedStep{this};
};

// Gives a step that is not running yet its entity, and asks for its object rule.
class StartTutorialStep final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  void ExecuteDelayedToggleRule(StepId tutorialStepId) const;

  ecs::Filter<StartTutorialSignal> _signal{this};
  ecs::Filter<TutorialStepInProgress> _existingSteps{this};
  ecs::Filter<ObjectToggler> _toggler{this};
  ecs::Filter<shell::RoundCompletedState> _roundCompleted{this};
};

class FinishTutorialStep final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<TutorialStepInProgress> _tutorial{this};
  ecs::Filter<CompletedTutorialStepSignal> _signal{this};
};

}  // namespace tutorial
