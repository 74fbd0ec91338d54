/*
 * Holds the completion logic that steps and waits share, and the links between a step and its
 * sub-steps. Waits and steps keep a completion flag that UpdateCompletion can set but does not
 * clear; reopening goes through Reset or SetCompleted. Completing a step carries down to its
 * sub-steps, while reopening it does not. The saved flags are a separate record, read through
 * IsSavedAsCompleted.
 */
#include "tutorial/step.h"

#include <algorithm>
#include <utility>

#include "mechanic/saveload/save_loader.h"
#include "shell/levels/progression.h"

namespace tutorial {
namespace {

// True for an empty list, so a step without prerequisites is ready at once.
bool AreAllCompleted(const auto& list) {
  return std::all_of(list.begin(), list.end(), [](const auto* entry) { return entry->IsCompleted(); });
}

}  // namespace

bool IsSavedAsCompleted(StepId id) { return mechanic::IdleGameSaveLoader::GetTutorialFlag(static_cast<int>(id)); }

TutorialPrerequisite::TutorialPrerequisite(List prerequisites, int autoCompleteOnLevel)
    : Prerequisites(std::move(prerequisites)), _autoCompleteOnLevel(autoCompleteOnLevel) {}

void TutorialPrerequisite::UpdateCompletion() {
  // Reaching the level is enough by itself, whether or not the condition is met.
  if (HasReachedAutoCompleteLevel()) _isCompleted = true;
  if (IsConditionMet()) SetCompleted(true);
}

bool TutorialPrerequisite::HasReachedAutoCompleteLevel() const {
  // With a threshold of 3, levels 3 and 4 pass and 2 does not; kNever turns the test off.
  return _autoCompleteOnLevel != kNever && shell::ProgressionInfo::CurrentLevel() >= _autoCompleteOnLevel;
}

bool TutorialPrerequisite::PrerequisitesCompleted() const { return AreAllCompleted(Prerequisites); }

TutorialStep::TutorialStep(StepId tutorialStepId, List prerequisites, StepList tutorialSubSteps,
                           int autoCompleteOnLevel)
    : TutorialPrerequisite(std::move(prerequisites), autoCompleteOnLevel),
      TutorialStepId(tutorialStepId),
      TutorialSubSteps(std::move(tutorialSubSteps)) {
  // A sub-step has one Parent, so it should be listed under a single step: a later parent would
  // replace the earlier.
  for (TutorialStep* subStep : TutorialSubSteps) subStep->Parent = this;
}

void TutorialStep::SetCompleted(bool completionValue) {
  if (completionValue) {
    for (TutorialStep* subStep : TutorialSubSteps) subStep->SetCompleted(true);
  }
  TutorialPrerequisite::SetCompleted(completionValue);
}

bool TutorialStep::AllSubStepsAreCompleted() const { return AreAllCompleted(TutorialSubSteps); }

// Reopens the step's own waits as well, or it would be ready again at once. Prerequisites that are
// steps stay completed.
void TutorialStep::Reset() {
  SetCompleted(false);
  for (TutorialPrerequisite* prerequisite : Prerequisites) {
    if (dynamic_cast<TutorialStep*>(prerequisite) == nullptr) prerequisite->SetCompleted(false);
  }
}

void TutorialStep::LoadStepProgress() { SetCompleted(IsSavedAsCompleted(TutorialStepId)); }

void TutorialStep::ResetSubsteps() const {
  for (TutorialStep* subStep : TutorialSubSteps) subStep->Reset();
}

TutorialStep::StepList RunningSteps(const ecs::Filter<TutorialStepInProgress>& running) {
  TutorialStep::StepList steps;
  for (auto [entity, progress] : running) steps.push_back(progress.CurrentStep);
  return steps;
}

// Compares ids, so the caller needs no pointer to the step.
bool IsRunning(const ecs::Filter<TutorialStepInProgress>& running, StepId id) {
  for (auto [entity, progress] : running) {
    if (progress.CurrentStep->TutorialStepId == id) return true;
  }
  return false;
}

}  // namespace tutorial
