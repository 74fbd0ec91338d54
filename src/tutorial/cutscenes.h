// Camera flights that show what a new step is about. The player can't steer meanwhile, so a flight waits until he is
// playing and has no store open, and is cut short when the round ends.
#pragma once

#include "frame/time_service.h"
#include "game/states/game_config.h"
#include "mechanic/zones/interactors.h"
#include "shell/states/game_state.h"
#include "shell/ui/screens.h"
#include "tutorial/step.h"

namespace tutorial {

struct TutorialCameraCutscene {
  static constexpr int kNotBegun = -1;

  game::CameraCutscene CameraCutscene;
  float Time = 0;  // seconds since it began
  int CurrentCameraTransition = kNotBegun;
};

struct EndCutsceneCameraFlightSignal {};

// Plays nothing for a parent that is resumed, nor for a step that is only passed through on a later level.
class StartTutorialCameraFlightCutscene final : public ecs::RunSystem {
 public:
  explicit StartTutorialCameraFlightCutscene(engine::Ref<game::GameConfig> gameConfig) : _gameConfig(gameConfig) {}

  void Run() override;

 private:
  engine::Ref<game::GameConfig> _gameConfig;
  ecs::Filter<StartTutorialSignal> _startTutorial{this};
};

// Starts at most one transition of a cut-scene in a frame.
class TutorialCameraFlightCutsceneProcessing final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  bool Advance(TutorialCameraCutscene& cutscene) const;  // false once it is over

  ecs::Filter<TutorialCameraCutscene> _cameraCutscene{this};
  ecs::Filter<TutorialStepInProgress> _running{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
  ecs::Filter<shell::UIScreen> _screens{this};
  ecs::Service<frame::TimeService> _time{this};
};

// The first cut-scene to finish ends them all. One that the round's end cuts short leaves the camera to the screen
// that follows.
class EndTutorialCameraFlightCutscene final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  void MoveCameraToPlayer() const;

  ecs::Filter<TutorialCameraCutscene> _cameraCutscene{this};
  ecs::Filter<EndCutsceneCameraFlightSignal> _signal{this};
  ecs::Filter<mechanic::PlayerInteractorTag> _player{this};
  ecs::Filter<shell::UIScreen> _screens{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

}  // namespace tutorial
