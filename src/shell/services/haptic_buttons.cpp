/*
 * Answers presses on buttons with vibration, and lets one button switch vibration on or off. The
 * vibrating buttons don't play anything themselves: they put a VibroSignal into the world they
 * were given at initialisation. The switch goes through the app container's settings and shows one
 * of two views to match.
 */
#include "shell/services/haptic_buttons.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace shell {
namespace {

constexpr float kPopScale = 1.1F;
constexpr float kPopTime = 0.2F;  // seconds

void RequestTick(ecs::World* world, const engine::SceneObject& pressed) {
  // A press that comes before the component has been given its world is ignored.
  if (world == nullptr) return;
  const auto* button = pressed.GetComponent<engine::Button>();
  // An object without a Button counts as accepted and gets the light tick.
  const bool isRefused = button != nullptr && !button->IsInteractable();
  world->NewEntity(VibroSignal{isRefused ? engine::HapticPreset::Warning : engine::HapticPreset::LightImpact});
}

}  // namespace

void VibroSwitchButton::Describe(engine::Fields& fields) {
  fields("activeView", _activeView);
  fields("inActiveView", _inActiveView);
}

void VibroSwitchButton::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(_activeView, *this, "activeView");
  check.ExpectSet(_inActiveView, *this, "inActiveView");
}

void VibroSwitchButton::OnCreate() {
  _playerSettings = frame::AppContainer::Instance()->Component<VibroSettings>();
  UpdateView();
}

void VibroSwitchButton::OnPointerDown(const engine::PointerEvent& /*event*/) {
  // Without settings a press changes nothing and plays no pop.
  if (!_playerSettings) return;
  _playerSettings->SetVibro(!VibroSettings::VibroEnabled());
  UpdateView();
  // A pop still running from an earlier press is stopped first, so two tweens don't drive the
  // scale at once. The new one shrinks from 1.1 to normal size.
  engine::KillTweens(Owner());
  engine::TweenScaleFrom(Owner(), engine::Vec3(kPopScale), engine::kOne, kPopTime);
}

void VibroSwitchButton::UpdateView() const {
  _activeView->SetActive(VibroSettings::VibroEnabled());
  _inActiveView->SetActive(!VibroSettings::VibroEnabled());
}

void VibratingButtonComponent::EntityInit(ecs::Entity /*ecsEntity*/, ecs::World& ecsWorld, bool /*parentOnScene*/) {
  _world = &ecsWorld;
}

void VibratingButtonComponent::OnPointerDown(const engine::PointerEvent& /*event*/) { RequestTick(_world, Owner()); }

void VibratingButtonScreenComponent::Init(ecs::World& world, ecs::Entity /*screen*/) { _world = &world; }

void VibratingButtonScreenComponent::OnPointerDown(const engine::PointerEvent& /*event*/) {
  RequestTick(_world, Owner());
}

}  // namespace shell
