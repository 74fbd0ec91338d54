/*
 * Drives the tutorial from frame to frame through entities and signals. The scheduler announces a
 * step with StartTutorialSignal, and StartTutorialStep answers by creating its
 * TutorialStepInProgress entity. While that exists, the step is tested and its ready sub-steps are
 * announced in the same way. Completion raises a second signal, on which the progress is saved and
 * the step is taken out of the running. The step objects are shared by pointer and belong to the
 * scheduler's graph.
 */
#include "tutorial/scheduler.h"

#include <algorithm>

#include "frame/level_entities.h"
#include "mechanic/saveload/save_loader.h"

namespace tutorial {
namespace {

bool IsOpen(const TutorialStep* step) { return !step->IsCompleted(); }

bool IsReady(const TutorialStep* step) { return IsOpen(step) && step->PrerequisitesCompleted(); }

bool HasEntity(const ecs::Filter<TutorialStepInProgress>& running, const TutorialStep* step) {
  for (auto [entity, progress] : running) {
    if (progress.CurrentStep == step) return true;
  }
  return false;
}

}  // namespace

void RestoreParentTutorialStep::Run() {
  for (auto [entity, progress] : _tutorial) {
    // Parent needs no null check, since FinishTutorialStep tags only steps that have one. The
    // announcement comes before the removals because it reads the component that they take away.
    ScheduleTutorialStep::CreateTutorialStep(*progress.CurrentStep->Parent, GetWorld(), true);
    entity.Remove<TutorialStepInProgress>();
    entity.Remove<RestoreParentTutorialStepTag>();
  }
}

ScheduleTutorialStep::ScheduleTutorialStep(ecs::SystemGroup& mainSystems, engine::Ref<game::GameConfig> gameConfig) {
  // Leaves the graph and the step list empty, so that Init and Run find no step to work on.
  if (!gameConfig->tutorialIsEnabled) return;
  _graph = CreateTutorialSteps(*gameConfig);
  _tutorialSteps = _graph.TopLevelSteps;
  AddPrerequisitesAsInitSystems(mainSystems);
}

void ScheduleTutorialStep::AddPrerequisitesAsInitSystems(ecs::SystemGroup& mainSystems) const {
  // The group only borrows the steps and waits, so this scheduler must live for as long as the
  // group uses them.
  for (const auto& object : _graph.Objects) mainSystems.AddBorrowed(*object);
}

void ScheduleTutorialStep::Init() {
  // Only top-level steps are loaded. A saved one completes its sub-steps too, while one left half
  // done begins again with its sub-steps open.
  for (TutorialStep* step : _tutorialSteps) step->LoadStepProgress();
}

void ScheduleTutorialStep::Run() {
  if (!_roundCompleted.IsEmpty()) return;
  const auto firstOpen = std::find_if(_tutorialSteps.begin(), _tutorialSteps.end(), IsOpen);
  // Only the first open step has its waits tested, and this happens even while a step is running.
  // It precedes the scheduling so that a wait met now can release its step in the same frame.
  if (firstOpen != _tutorialSteps.end()) UpdateSimplePrerequisitesCompletion(**firstOpen);
  if (_tutorialStepInProgress.IsEmpty()) TryScheduleNextTutorialStep();
}

void ScheduleTutorialStep::CreateTutorialStep(TutorialStep& tutorialStep, ecs::World& world,
                                              bool backTracedFromChildStep) {
  world.NewEntity(StartTutorialSignal{&tutorialStep, backTracedFromChildStep});
}

// Tests the waits of a step and of all below it. Steps themselves are tested only while they run.
void ScheduleTutorialStep::UpdateSimplePrerequisitesCompletion(const TutorialPrerequisite& parentPrerequisite) {
  // Nothing below a completed step or wait is tested any more.
  if (parentPrerequisite.IsCompleted()) return;
  for (TutorialPrerequisite* prerequisite : parentPrerequisite.Prerequisites) {
    if (prerequisite->IsCompleted()) continue;
    UpdateSimplePrerequisitesCompletion(*prerequisite);
    if (dynamic_cast<TutorialStep*>(prerequisite) == nullptr) prerequisite->UpdateCompletion();
  }
  if (const auto* step = dynamic_cast<const TutorialStep*>(&parentPrerequisite)) {
    for (const TutorialStep* subStep : step->TutorialSubSteps) UpdateSimplePrerequisitesCompletion(*subStep);
  }
}

void ScheduleTutorialStep::TryScheduleNextTutorialStep() {
  // Takes the first ready step, which may stand behind an open one whose prerequisites are still
  // missing.
  const auto next = std::find_if(_tutorialSteps.begin(), _tutorialSteps.end(), IsReady);
  if (next != _tutorialSteps.end()) CreateTutorialStep(**next, GetWorld(), false);
  RemoveCompletedTutorialSteps();
}

// Drops the pointers only: the steps live on in the graph, where others may still name them as
// prerequisites.
void ScheduleTutorialStep::RemoveCompletedTutorialSteps() {
  std::erase_if(_tutorialSteps, [](const TutorialStep* step) { return step->IsCompleted(); });
}

void UpdateTutorialStepCompletion::Run() {
  if (!_roundCompleted.IsEmpty()) return;
  for (auto [entity, progress] : _tutorial) {
    TutorialStep& step = *progress.CurrentStep;
    step.UpdateCompletion();
    if (step.IsCompleted()) {
      GetWorld().NewEntity(CompletedTutorialStepSignal{&step});
    } else {
      // The parent keeps its own entity while sub-steps run, so both are tested on each Run.
      StartReadySubSteps(step);
    }
  }
}

void UpdateTutorialStepCompletion::StartReadySubSteps(const TutorialStep& parent) const {
  for (TutorialStep* subStep : parent.TutorialSubSteps) {
    if (IsReady(subStep) && !HasEntity(_tutorial, subStep))
      ScheduleTutorialStep::CreateTutorialStep(*subStep, GetWorld(), false);
  }
}

void SaveTutorialProgress::Run() {
  for (auto [entity, completed] : _completedStep) {
    // The flag is set before the save is requested, so that the save can include it.
    mechanic::IdleGameSaveLoader::SetTutorialFlag(static_cast<int>(completed.TutorialStep->TutorialStepId), true);
    GetWorld().NewEntity(mechanic::SaveIdleGameTag{.IsForceSave = true});
  }
}

void StartTutorialStep::Run() {
  if (!_roundCompleted.IsEmpty()) return;
  for (auto [entity, start] : _signal) {
    // A parent announced again after a sub-step is still running and stops here, so it gets no
    // second entity and its object rule is not requested twice.
    if (HasEntity(_existingSteps, start.TutorialStep)) continue;
    GetWorld().NewEntity(TutorialStepInProgress{start.TutorialStep}, frame::LevelEntityTag{});
    ExecuteDelayedToggleRule(start.TutorialStep->TutorialStepId);
  }
}

// ExecuteObjectRules passes over requests that carry a Delay, so a rule with unlockDelay 2 cannot
// be fired by its request before that component is gone.
void StartTutorialStep::ExecuteDelayedToggleRule(StepId tutorialStepId) const {
  const ecs::Entity request = GetWorld().NewEntity(ExecuteToggleRuleTag{tutorialStepId}, frame::LevelEntityTag{});
  for (auto [entity, toggler] : _toggler) {
    for (const ToggleRule& rule : toggler.UnlockRules) {
      if (rule.IsFiredBy(tutorialStepId)) request.Set(shell::Delay{rule.unlockDelay});
    }
  }
}

void FinishTutorialStep::Run() {
  for (auto [request, completed] : _signal) {
    for (auto [entity, progress] : _tutorial) {
      if (progress.CurrentStep != completed.TutorialStep) continue;
      if (progress.CurrentStep->Parent != nullptr) {
        // Get is called to attach the tag. The sub-step keeps its progress component for now,
        // because RestoreParentTutorialStep finds the parent through it.
        entity.Get<RestoreParentTutorialStepTag>();
      } else {
        // With no step left in progress, the scheduler is free to announce the next top-level one.
        entity.Remove<TutorialStepInProgress>();
      }
    }
  }
}

}  // namespace tutorial
