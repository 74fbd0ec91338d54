/*
 * Handles the way into the rehire screen and notes when it is closed with nobody hired. A click
 * becomes a signal on the button's entity, then a request entity, then a request to show the
 * screen, so other code can open it by creating the same request. The button itself shows and
 * hides with the carriers available for hire.
 */
#include "npc/hire/rehire_screen.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "mechanic/resources/ui_helpers.h"

namespace npc {

void OpenRehireScreenButtonComponent::Describe(engine::Fields& fields) { fields("button", button); }

void OpenRehireScreenButtonComponent::Init(ecs::World& /*world*/, ecs::Entity screen) {
  _entity = screen;
  screen.Set(OpenRehireScreenButton{*this});
  if (!button) button = Owner().RequireComponent<engine::Button>();
  button->Clicked.Subscribe(*this, [this] { Click(); });
  InitButton();
}

// Hidden to match the initial _isActive, so the first call that asks for a visible button takes
// effect.
void OpenRehireScreenButtonComponent::InitButton() const { button->Owner().SetActive(false); }

void OpenRehireScreenButtonComponent::ToggleButton(bool isActive) {
  if (isActive == _isActive) return;
  // Interactability changes at once while the scaling takes half a second, so a button that is
  // shrinking away no longer accepts presses.
  button->SetInteractable(isActive);
  mechanic::TweeningHelpers::ToggleObjectWithScale(button->Owner(), isActive, APPEAR_ANIMATION_DURATION);
  _isActive = isActive;
}

void OpenRehireScreenButtonComponent::Click() const { _entity.Get<mechanic::ButtonClickSignal>(); }

void ClosedHireScreenWithoutHire::Run() {
  // A carrier at work means the close may have followed a hire, so the screen is marked only when
  // all of them rest.
  if (_gameplay.IsEmpty() || !_workingCarriers.IsEmpty()) return;
  for (const ecs::Entity screen : _closedRehireScreen.Entities()) screen.Get<ClosedScreenWithoutHireTag>();
}

void RehireScreenOpenButtonVisibilityProcessing::Run() {
  bool isVisible = false;
  // One resting, unlocked carrier that is not the building's helper is enough to show the button.
  for (const ecs::Entity carrier : _carriers.Entities()) isVisible = isVisible || !IsBuildingHelper(carrier);
  for (auto [screen, button] : _button) button.View->ToggleButton(isVisible);
}

void ClickOpenRehireScreenButton::Run() {
  if (!_clickedButton.IsEmpty()) GetWorld().NewEntity(OpenRehireScreenSignal{});
}

void OpenRehireScreen::Run() {
  if (_signal.IsEmpty() || _gameplay.IsEmpty()) return;
  GetWorld().NewEntity(shell::ShowScreenTag::Of(shell::PopupScreens::RehireScreen));
  // The joystick is switched off together with the request to show the popup.
  GetWorld().NewEntity(mechanic::ToggleJoystickSignal{false});
}

void OpenRehireScreenUpdatePivot::Run() {
  for (auto [screen, setter] : _signal) setter.View->SetScreenPivot(ButtonPivot());
}

engine::Vec2 OpenRehireScreenUpdatePivot::ButtonPivot() const {
  // Without a button or a main camera the screen grows from its centre.
  if (_button.IsEmpty() || engine::Camera::Main() == nullptr) return {0.5F, 0.5F};
  const engine::SceneObject& button = _button.Last().Get<OpenRehireScreenButton>().View->button->Owner();
  // The pivot is a fraction of the view: a button at three quarters of the width and a tenth of
  // the height gives 0.75 and 0.1.
  return engine::Camera::ScreenToViewportPoint(button.Position());
}

}  // namespace npc
