/*
 * Maps the tuning values to the names that content uses for them and checks the ones that would
 * break hiring or the tutorial's texts. GameConfig is the root, and its cutscenes and
 * notifications are lists of smaller records that describe themselves in the same way. Validate
 * reports problems to the content check and leaves the values as they are.
 */
#include "game/states/game_config.h"

#include <fmt/format.h>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/localization/localization.h"
#include "engine/scene/scene_object.h"

namespace game {

void TutorialCameraTransition::Describe(engine::Fields& fields) {
  // Each string is the key for its field in content, so renaming one means changing the content
  // with it.
  fields("cameraId", cameraId);
  fields("cameraTargetId", cameraTargetId);
  fields("cameraBlendDuration", cameraBlendDuration);
  fields("transitionDuration", transitionDuration);
}

void CameraCutscene::Describe(engine::Fields& fields) {
  fields("tutorialStepId", tutorialStepId);
  // A cutscene holds its shots in a list, whose order matters because each one's
  // transitionDuration runs until the next.
  fields("cameraTransitions", cameraTransitions);
}

void TutorialTextNotification::Describe(engine::Fields& fields) {
  fields("tutorialStepId", tutorialStepId);
  fields("text", text);
}

void TutorialTexts::Describe(engine::Fields& fields) {
  fields("putItemBoxesText", putItemBoxesText);
  fields("fillFuelTankText", fillFuelTankText);
  fields("unlockRackText", unlockRackText);
}

void GameConfig::Describe(engine::Fields& fields) {
  // PlayerEnterStairs wants a distance strictly below this. With a radius of 2, a player 1.9 away
  // can start a climb and one at exactly 2 cannot; left at 0, no push of the stick would ever
  // start one.
  fields("stairsRadius", stairsRadius);
  // Used as the blend time of the switch that SetPlayerTargetOnStairs sends.
  fields("minesCameraTransitionDuration", minesCameraTransitionDuration);
  fields("tutorialIsEnabled", tutorialIsEnabled);
  fields("cameraCutscenes", cameraCutscenes);
  fields("tutorialTextNotifications", tutorialTextNotifications);
  fields("firstStepRequiredResourceAmount", firstStepRequiredResourceAmount);
  fields("grinderRequiredMoneyAmount", grinderRequiredMoneyAmount);
  fields("woodGatherStepRequiredAmount", woodGatherStepRequiredAmount);
  fields("stoneGatherStepRequiredAmount", stoneGatherStepRequiredAmount);
  fields("glassGatherStepRequiredAmount", glassGatherStepRequiredAmount);
  fields("clayGatherStepRequiredAmount", clayGatherStepRequiredAmount);
  fields("ironGatherStepRequiredAmount", ironGatherStepRequiredAmount);
  fields("buyCarrierAfterBuildingCollectNResources", buyCarrierAfterBuildingCollectNResources);
  fields("distanceToPlayerToShowCarrierHireButton", distanceToPlayerToShowCarrierHireButton);
  fields("carrierHireDurationInSeconds", carrierHireDurationInSeconds);
  fields("timeUntilHireScreenOpenAutoPressInSeconds", timeUntilHireScreenOpenAutoPressInSeconds);
  fields("timeUntilHireScreenOpenAfterForceCloseAutoPressInSeconds",
         timeUntilHireScreenOpenAfterForceCloseAutoPressInSeconds);
  fields("startAutoPressForeshadowAnimationIn", startAutoPressForeshadowAnimationIn);
  fields("autoPressForeshadowAnimationCurve", autoPressForeshadowAnimationCurve);
  fields("startForeshadowAnimationDuration", startForeshadowAnimationDuration);
  fields("maxForeshadowTimescale", maxForeshadowTimescale);
}

void GameConfig::Validate(engine::ContentCheck& check) const {
  // Going through the enum rather than the dictionary is what finds a carrier type that has no
  // entry: it reads as 0 and fails just like an entered 0 or a negative time. A new carrier type
  // therefore needs a hire time before the content passes.
  for (const auto type : engine::EnumMembers<frame::CarrierType>()) {
    check.Expect(carrierHireDurationInSeconds.GetOr(type, 0) > 0, *this,
                 fmt::format("{} has no hire time", engine::EnumName(type)));
  }
  // The text is a localization term, not the words to show, so it is checked as a term.
  for (const auto& notification : tutorialTextNotifications) engine::ExpectTerm(check, *this, notification.text);
}

// The call has no condition: wherever this component is created, its object is switched off.
void DisableIfNotDebugBuild::OnCreate() { Owner().SetActive(false); }

}  // namespace game
