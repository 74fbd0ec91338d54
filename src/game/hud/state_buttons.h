// The controls that move the round on to another state. Each takes a double tap as one.
#pragma once

#include "engine/content/enum.h"
#include "engine/ui/pointer.h"
#include "shell/ui/screen_buttons.h"
#include "shell/ui/screens.h"

namespace game {

class StateTransitionButton final : public shell::WordEventButton {
 public:
  enum class States {
    NextLevelState = 0,
    GamePlayState = 1,
    RoundCompletedState = 2,
    RoundFailedState = 3,
    RestartRoundState = 4,
  };

  void Describe(engine::Fields& fields) override;
  void Do() override;

 private:
  States _state = States::NextLevelState;
};
ENGINE_DESCRIBE_ENUM(StateTransitionButton::States, NextLevelState, GamePlayState, RoundCompletedState,
                     RoundFailedState, RestartRoundState)

// Tap to start: a press on its area begins play, and so does a movement key.
class TTSButton final : public shell::AUIEntity, public engine::IPointerDownHandler {
 public:
  void Init(ecs::World& world, ecs::Entity screen) override;
  void OnPointerDown(const engine::PointerEvent& event) override;

 private:
  void OnUpdate() override;

  ecs::Entity _entity;  // of its screen
};

}  // namespace game
