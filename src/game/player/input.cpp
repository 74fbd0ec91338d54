/*
 * Creates the move signal from keys or stick; the joystick system must run second, because it
 * gives way to a signal that already exists.
 */
#include "game/player/input.h"

#include "shell/input/touch_controls.h"

namespace game {

void KeyboardInputProcessing::Run() {
  shell::TouchControls* controls = shell::TouchControlsView::TouchControls();
  if (!_config->isEnabled || controls == nullptr) return;
  const engine::Vec2 keys = controls->Keyboard().KeyboardMove().ReadVector2();
  // Normalizing keeps diagonals from being faster: (1, 1) becomes about (0.71, 0.71).
  if (glm::length(keys) > engine::kEpsilon) GetWorld().NewEntity(InputMove2DSignal{engine::Normalized(keys)});
}

void JoystickInputProcessing::Run() {
  if (!_input.IsEmpty()) return;
  for (auto [entity, joystick] : _joystick) {
    if (glm::length(joystick.Input) > engine::kEpsilon) GetWorld().NewEntity(InputMove2DSignal{joystick.Input});
  }
}

}  // namespace game
