// The picture of the joystick, which appears under the pointer.
#pragma once

#include "engine/ui/rect_transform.h"
#include "shell/input/joystick.h"
#include "shell/ui/screens.h"

namespace shell {

// Holds no input state of its own: the drawer decides when it is seen and where its parts go.
class JoystickPanel final : public AUIEntity {
 public:
  // Its own active flag also tells the drawer whether the joystick is showing.
  engine::Ref<engine::SceneObject> JoystickBody;
  engine::Ref<engine::RectTransform> Frame;
  engine::Ref<engine::RectTransform> Handle;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void Init(ecs::World& world, ecs::Entity screen) override;

  void SwitchJoystickBody(bool on) const;  // it comes on under the pointer
  // Needs Init to have run, as the position is converted through the base rectangle.
  void MoveFrame(engine::Vec2 screenPosition) const;
  // Takes an offset from the handle's anchor in design units, not a position in screen pixels.
  void MoveHandle(engine::Vec2 position) const { Handle->SetAnchoredPosition(position); }
  engine::Vec2 ScreenPointToAnchoredPosition(engine::Vec2 screenPosition) const;

 private:
  // The rectangle of the panel's own object, found in Init.
  engine::Ref<engine::RectTransform> _baseRect;
};

// On the entity of the screen that holds the panel.
struct JoystickPanelView {
  engine::Ref<JoystickPanel> View;
};

class JoysitckPanelDrawer final : public ecs::RunSystem {
 public:
  explicit JoysitckPanelDrawer(engine::Ref<JoystickConfig> config) : _joystickConfig(config) {}

  void Run() override;

 private:
  void Draw(const JoystickPanel& panel, const JoystickData& joystick) const;

  ecs::Filter<JoystickPanelView> _view{this};
  ecs::Filter<JoystickData> _joystick{this};
  ecs::Filter<OnScreenTapUp> _up{this};
  ecs::Filter<OnScreenTapDown> _down{this};
  // Makes up for a press that came while the joystick was disabled.
  ecs::Filter<OnScreenHold> _hold{this};
  engine::Ref<JoystickConfig> _joystickConfig;
};

}  // namespace shell
