/*
 * Shows, moves and hides the joystick's picture to match the input. The drawer goes through the
 * panels that Init has put on screen entities, and applies the JoystickData and the taps to each.
 * While the joystick is disabled, it hides them at every run.
 */
#include "shell/input/joystick_panel.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "shell/input/touch_controls.h"

namespace shell {

void JoystickPanel::Describe(engine::Fields& fields) {
  fields("JoystickBody", JoystickBody);
  fields("Frame", Frame);
  fields("Handle", Handle);
}

void JoystickPanel::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(JoystickBody, *this, "JoystickBody");
  check.ExpectSet(Frame, *this, "Frame");
  check.ExpectSet(Handle, *this, "Handle");
}

void JoystickPanel::Init(ecs::World& /*world*/, ecs::Entity screen) {
  screen.Set(JoystickPanelView{this});
  // Switching off doesn't touch _baseRect, so it can come before that is set; switching on could
  // not.
  SwitchJoystickBody(false);
  _baseRect = Owner().RequireComponent<engine::RectTransform>();
}

void JoystickPanel::SwitchJoystickBody(bool on) const {
  JoystickBody->SetActive(on);
  if (on) MoveFrame(TouchControlsView::PointerPosition());
}

void JoystickPanel::MoveFrame(engine::Vec2 screenPosition) const {
  Frame->SetAnchoredPosition(ScreenPointToAnchoredPosition(screenPosition));
}

// Shifts the origin from the base's pivot to the frame's anchor. With pivot (0.5, 0.5), anchor (0,
// 0) and size (1000, 2000), the local point (0, 0) becomes (500, 1000). A point that can't be
// converted gives (0, 0).
engine::Vec2 JoystickPanel::ScreenPointToAnchoredPosition(engine::Vec2 screenPosition) const {
  const auto local = _baseRect->ScreenPointToLocal(screenPosition);
  return local ? *local + (_baseRect->Pivot() - Frame->AnchorMax()) * _baseRect->Size() : engine::Vec2(0);
}

void JoysitckPanelDrawer::Run() {
  for (auto [screen, panel] : _view) {
    if (!_joystickConfig->isEnabled) {
      panel.View->SwitchJoystickBody(false);
      continue;
    }
    for (auto [entity, joystick] : _joystick) Draw(*panel.View, joystick);
  }
}

void JoysitckPanelDrawer::Draw(const JoystickPanel& panel, const JoystickData& joystick) const {
  // True if the joystick is enabled in mid-hold, when no new press will come to show it.
  const bool isHeldUnseen = !_hold.IsEmpty() && !panel.JoystickBody->IsActiveSelf();
  if (!_down.IsEmpty() || isHeldUnseen) panel.SwitchJoystickBody(true);
  panel.MoveHandle(joystick.Input * (_joystickConfig->HandleRange * _joystickConfig->Radius));
  if (_joystickConfig->isDynamic) panel.MoveFrame(joystick.BodyPosition);
  // Comes last, so a press and a release in the same run leave the picture hidden.
  if (!_up.IsEmpty()) panel.SwitchJoystickBody(false);
}

}  // namespace shell
