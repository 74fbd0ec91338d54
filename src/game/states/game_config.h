// The game's own tuning, for the stairs, the tutorial and the hiring of carriers: content/config/GameConfig.yaml.
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "frame/static_data.h"
#include "game/states/tutorial_constants.h"
#include "mechanic/saveload/serializable_dictionary.h"
#include "shell/camera/camera_switcher.h"

namespace game {

struct TutorialCameraTransition {
  shell::CameraId cameraId{};
  shell::CameraTargetId cameraTargetId{};
  float cameraBlendDuration = 0;
  float transitionDuration = 0;  // until the next transition

  void Describe(engine::Fields& fields);
};

// Played when its step starts.
struct CameraCutscene {
  TutorialConstants::TutorialStepEnum tutorialStepId{};
  std::vector<TutorialCameraTransition> cameraTransitions;

  void Describe(engine::Fields& fields);
};

struct TutorialTextNotification {
  TutorialConstants::TutorialStepEnum tutorialStepId{};
  std::string text;  // a term

  void Describe(engine::Fields& fields);
};

// Terms that no step shows at present.
struct TutorialTexts {
  std::string putItemBoxesText;
  std::string fillFuelTankText;
  std::string unlockRackText;

  void Describe(engine::Fields& fields);
};

// Times are seconds and distances metres.
class GameConfig final : public engine::Asset {
 public:
  float stairsRadius = 0;  // within this of a stairs zone, the stick starts a climb
  float minesCameraTransitionDuration = 0;

  bool tutorialIsEnabled = false;
  std::vector<CameraCutscene> cameraCutscenes;
  std::vector<TutorialTextNotification> tutorialTextNotifications;
  int firstStepRequiredResourceAmount = 0;
  int grinderRequiredMoneyAmount = 0;  // in the grinder's output, before the player is sent to take it
  int woodGatherStepRequiredAmount = 0;
  int stoneGatherStepRequiredAmount = 0;
  int glassGatherStepRequiredAmount = 0;  // of sand
  int clayGatherStepRequiredAmount = 0;
  int ironGatherStepRequiredAmount = 0;
  int buyCarrierAfterBuildingCollectNResources = 0;  // boards delivered before hiring is taught

  float distanceToPlayerToShowCarrierHireButton = 0;
  mechanic::SerializableDictionary<frame::CarrierType, int> carrierHireDurationInSeconds;

  // The button that opens the rehire screen presses itself after a countdown, and pulses ever faster before it does.
  int timeUntilHireScreenOpenAutoPressInSeconds = 0;
  int timeUntilHireScreenOpenAfterForceCloseAutoPressInSeconds = 0;  // when the screen was closed without a hire
  int startAutoPressForeshadowAnimationIn = 0;                       // with this much of the countdown left
  engine::Curve autoPressForeshadowAnimationCurve;
  float startForeshadowAnimationDuration = 0;  // of one pulse, at first
  float maxForeshadowTimescale = 0;            // how much faster it is at the end

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
};

// Marks an object that is for test builds only: players never see it.
class DisableIfNotDebugBuild final : public engine::Component {
 private:
  void OnCreate() override;
};

}  // namespace game
