/*
 * Leads a tap on a close button, or outside the panel, to a closed screen. Both components put
 * ButtonClickSignal on the screen's entity, ClickCloseUpgradeScreenButton turns that into
 * CloseScreenSignal, and CloseUIScreen hides the screen and asks for the joystick.
 * CheckUpgradesStoreClose joins halfway by setting CloseScreenSignal itself.
 */
#include "mechanic/upgrades/screen_closing.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/scene/or_own.h"

namespace mechanic {

void CloseScreenButtonComponent::Describe(engine::Fields& fields) { fields("button", button); }

void CloseScreenButtonComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(engine::OrOwn(button, *this), *this, "button");
}

void CloseScreenButtonComponent::Init(ecs::World& /*world*/, ecs::Entity screen) {
  _entity = screen;
  screen.Get<CloseScreenButtonTag>();
  engine::OrOwn(button, *this)->Clicked.Subscribe(*this, [this] { Click(); });
}

void CloseScreenButtonComponent::Click() const { _entity.Get<ButtonClickSignal>(); }

void CloseScreenOutsideScreenComponent::Init(ecs::World& /*world*/, ecs::Entity screen) {
  _entity = screen;
  screen.Get<CloseScreenButtonTag>();
}

void CloseScreenOutsideScreenComponent::OnPointerDown(const engine::PointerEvent& /*event*/) {
  if (_entity.IsAlive()) _entity.Get<ButtonClickSignal>();
}

void ClickCloseUpgradeScreenButton::Run() {
  for (const ecs::Entity screen : _tapped.Entities()) screen.Get<CloseScreenSignal>();
}

void CloseUIScreen::Run() {
  for (auto [entity, screen] : _closing) {
    // Until these markers are gone, CheckUpgradesStoreOpenInteraction refuses to open a store on
    // contact.
    for (const ecs::Entity shop : _openShops.Entities()) shop.Remove<ShopIsOpenedTag>();
    GetWorld().NewEntity(shell::ShowScreenTag{screen.Layer, shell::ShowScreenTag::kHideAll});
    // The closing screen itself still counts as active.
    if (CountActiveOverlays() <= 1) GetWorld().NewEntity(ToggleJoystickSignal{true});
  }
}

// Layer 0 and below don't count as overlays. With two overlays up and one closing, the count is 2
// and the joystick stays off; with a single one it is 1, and the joystick returns.
int CloseUIScreen::CountActiveOverlays() const {
  int count = 0;
  for (auto [entity, screen] : _screens) {
    if (screen.Layer > 0 && screen.Active) ++count;
  }
  return count;
}

void ToggleJoystick::Run() {
  for (auto [entity, request] : _requests) _config->isEnabled = request.IsEnabled;
}

}  // namespace mechanic
