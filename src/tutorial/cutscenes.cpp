/*
 * Plays a step's camera flights in three stages that share the TutorialCameraCutscene component. A
 * starting step creates an entity with a cut-scene; processing holds it until play is on and no
 * overlay is open, then takes the joystick and sends a camera switch for each transition. When the
 * time is up or play ends, an end signal has the component removed and, where fitting, the
 * joystick and camera given back.
 */
#include "tutorial/cutscenes.h"

#include "frame/level_entities.h"
#include "game/stairs/player_climb.h"
#include "mechanic/upgrades/screen_closing.h"

namespace tutorial {
namespace {

constexpr float kReturnSeconds = 1.2F;

// Such a screen keeps the joystick off, and switches it on when it closes.
bool IsOverlayOpen(const ecs::Filter<shell::UIScreen>& screens) {
  for (auto [entity, screen] : screens) {
    if (screen.Active && screen.Layer != static_cast<int>(shell::Layers::MainLayer)) return true;
  }
  return false;
}

void FlyTo(ecs::World& world, shell::CameraTargetId target, shell::CameraId camera, float seconds) {
  world.NewEntity(shell::CameraSwitchSignal{target, camera, engine::BlendStyle::EaseInOut, seconds});
}

}  // namespace

void StartTutorialCameraFlightCutscene::Run() {
  for (auto [entity, start] : _startTutorial) {
    if (start.BackTrackedFromSubstep || start.TutorialStep->HasReachedAutoCompleteLevel()) continue;
    for (const game::CameraCutscene& cutscene : _gameConfig->cameraCutscenes) {
      if (cutscene.tutorialStepId != start.TutorialStep->TutorialStepId) continue;
      GetWorld().NewEntity(TutorialCameraCutscene{cutscene}, frame::LevelEntityTag{});
    }
  }
}

void TutorialCameraFlightCutsceneProcessing::Run() {
  for (auto [entity, cutscene] : _cameraCutscene) {
    if (cutscene.CurrentCameraTransition == TutorialCameraCutscene::kNotBegun) {
      // Tested only before the start: a flight that has begun plays on even if its step is done
      // meanwhile.
      if (!IsRunning(_running, cutscene.CameraCutscene.tutorialStepId)) {
        entity.Destroy();  // its step was done while it waited
        continue;
      }
      // Waiting costs no time, as the clock runs only in Advance.
      if (_gameplay.IsEmpty() || IsOverlayOpen(_screens)) continue;
      GetWorld().NewEntity(mechanic::ToggleJoystickSignal{false});
    }
    // A cut-scene without transitions ends in the frame in which it begins.
    if (_gameplay.IsEmpty() || !Advance(cutscene)) GetWorld().NewEntity(EndCutsceneCameraFlightSignal{});
  }
}

// Durations add up to the moment at which each transition ends. With durations 2 and 3, the first
// call flies to transition 0, the first call at Time 2 or later to transition 1, and from 5 on the
// loop runs out and returns false. After a long frame that jumps to Time 6 during transition 0,
// transition 1 is still sent, and the next call ends the flight.
bool TutorialCameraFlightCutsceneProcessing::Advance(TutorialCameraCutscene& cutscene) const {
  cutscene.Time += _time->DeltaTime;
  int index = 0;
  float end = 0;
  for (const game::TutorialCameraTransition& transition : cutscene.CameraCutscene.cameraTransitions) {
    end += transition.transitionDuration;
    if (index == cutscene.CurrentCameraTransition && cutscene.Time < end) return true;
    if (index > cutscene.CurrentCameraTransition) {
      FlyTo(GetWorld(), transition.cameraTargetId, transition.cameraId, transition.cameraBlendDuration);
      cutscene.CurrentCameraTransition = index;
      return true;
    }
    ++index;
  }
  return false;
}

void EndTutorialCameraFlightCutscene::Run() {
  if (_signal.IsEmpty()) return;
  for (const ecs::Entity entity : _cameraCutscene.Entities()) {
    entity.Remove<TutorialCameraCutscene>();
    // An overlay may have opened during the flight, and the joystick has to stay off beneath it.
    if (!IsOverlayOpen(_screens)) GetWorld().NewEntity(mechanic::ToggleJoystickSignal{true});
    if (!_gameplay.IsEmpty()) MoveCameraToPlayer();
  }
}

void EndTutorialCameraFlightCutscene::MoveCameraToPlayer() const {
  FlyTo(GetWorld(), shell::CameraTargetId::DefaultCameraTarget, game::CameraOfFloor(_player.First()), kReturnSeconds);
}

}  // namespace tutorial
