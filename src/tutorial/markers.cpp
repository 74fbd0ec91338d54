/*
 * Sets how near the player must be for hire and upgrade markers to show, and switches groups of
 * upgrade offers by the level bought. The shared Run tells apart the time before a step, its start
 * and its completion, and the subclasses write the distances into their own kind of component.
 * After the start or completion signal nothing is rewritten, so the values last until the next
 * change.
 */
#include "tutorial/markers.h"

#include "mechanic/zones/zone.h"

namespace tutorial {
namespace {

constexpr float kAnyDistance = 99999;

}  // namespace

void TutorialHideUpgradeButtons::Run() {
  for (auto [entity, hider] : _hiders) {
    hider.Hider->SetEnabled(mechanic::UpgradesData::GetCurrentLevel(game::IdOf(hider.UpgradeType)) > 0);
  }
}

void MarkerTutorialProcessing::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [entity, start] : _startTutorialSignal) {
    // When HireHelper starts, for example, the wood carrier's marker gets 99999 and those of other
    // carriers 0.
    if (start.TutorialStep->TutorialStepId == _step) SetDistanceToShowHireNotification(kAnyDistance, 0);
  }
  for (auto [entity, completed] : _completedTutorialSignal) {
    const float near = _upgradesConfig->distanceToPlayerToShowUpgradeNotification;
    if (completed.TutorialStep->TutorialStepId == _step) SetDistanceToShowHireNotification(near, near);
  }
  // Repeated in each frame until the step runs or is saved as completed. With the tutorial
  // switched off, the markers keep the distances they have.
  if (_gameConfig->tutorialIsEnabled && !IsHireTutorialComplete() && !IsHireTutorialInProgress()) {
    SetDistanceToShowHireNotification(0, 0);
    HoldBack();
  }
}

void CarrierHireButtonTutorialProcessing::SetDistanceToShowHireNotification(float tutorialButtonDistance,
                                                                            float otherButtonsDistance) const {
  for (auto [carrier, marker, kind, notifications] : _carriers) {
    marker.DistanceToPlayerToShow =
        kind.Type == frame::CarrierType::WoodCarrier ? tutorialButtonDistance : otherButtonsDistance;
  }
}

void CarrierHireButtonTutorialProcessing::HoldBack() const {
  for (const ecs::Entity carrier : _carriers.Entities()) carrier.Get<mechanic::LockedTag>();
}

void WoodCutterUpgradeButtonTutorialProcessing::SetDistanceToShowHireNotification(float tutorialButtonDistance,
                                                                                  float otherButtonsDistance) const {
  // Machines without game::Notifications don't match the filter and keep their distance.
  for (auto [machine, transformer, notifications] : _transformers) {
    const bool isTaught = transformer.ResourceTransformerType == game::ResourceTransformerType::WoodCutter;
    transformer.DistanceToPlayerToShowUpgradeNotification = isTaught ? tutorialButtonDistance : otherButtonsDistance;
  }
}

}  // namespace tutorial
