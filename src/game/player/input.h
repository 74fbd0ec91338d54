// The keys and the joystick, turned into at most one wish to move in each pass. The keys win.
#pragma once

#include "ecs/ecs.h"
#include "shell/input/joystick.h"

namespace game {

// On an entity of its own, in every state.
struct InputMove2DSignal {
  engine::Vec2 MoveDirection2D{};  // east and north; shorter than 1 while the stick is not fully tilted
};

// The keys are switched off together with the joystick.
class KeyboardInputProcessing final : public ecs::RunSystem {
 public:
  explicit KeyboardInputProcessing(engine::Ref<shell::JoystickConfig> config) : _config(config) {}

  void Run() override;

 private:
  engine::Ref<shell::JoystickConfig> _config;
};

class JoystickInputProcessing final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<InputMove2DSignal> _input{this};
  ecs::Filter<shell::JoystickData> _joystick{this};
};

}  // namespace game
