/*
 * Connects the upgrade buttons to the ECS world and to the tutorial. A click on the opening button
 * becomes a signal on the button's own entity, plus a haptic signal on a new one. The disabler
 * polls the saved tutorial flag and switches itself off once it has released its button. The hider
 * polls nothing: Init publishes a reference to it on an entity, through which systems can reach
 * SetEnabled.
 */
#include "game/hud/upgrade_buttons.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "mechanic/resources/ui_helpers.h"
#include "mechanic/saveload/save_loader.h"
#include "shell/services/haptics.h"

namespace game {
namespace {

constexpr float kAppearSeconds = 0.5F;

}  // namespace

void OpenUpgradeScreenButtonComponent::Describe(engine::Fields& fields) {
  fields("shopType", shopType);
  fields("button", button);
}

void OpenUpgradeScreenButtonComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(button, *this, "button");
}

void OpenUpgradeScreenButtonComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  // Kept because the click handler runs later and is given no entity.
  _entity = entity;
  entity.Set(mechanic::OpenUpgradeScreenButton{shopType});
  button->Clicked.Subscribe(*this, [this] { Click(); });
}

void OpenUpgradeScreenButtonComponent::Click() const {
  _entity.Get<mechanic::ButtonClickSignal>();
  _entity.GetWorld().NewEntity(shell::VibroSignal{engine::HapticPreset::RigidImpact});
}

void UpgradeButtonDisablerComponent::Describe(engine::Fields& fields) {
  fields("button", button);
  fields("pricePanel", pricePanel);
  fields("completeTutorialStepToActivate", completeTutorialStepToActivate);
  fields("upgradeButtonComponent", upgradeButtonComponent);
  fields("gameConfig", gameConfig);
}

void UpgradeButtonDisablerComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(button, *this, "button");
  check.ExpectSet(pricePanel, *this, "pricePanel");
  check.ExpectSet(upgradeButtonComponent, *this, "upgradeButtonComponent");
  check.ExpectSet(gameConfig, *this, "gameConfig");
}

// Writes the locked look again on each late update, since the button's own refresh may have undone
// it. Once the step is done, or if the tutorial is off, UpdateButtonView brings back the real
// view.
void UpgradeButtonDisablerComponent::OnLateUpdate() {
  const int step = static_cast<int>(completeTutorialStepToActivate);
  if (gameConfig->tutorialIsEnabled && !mechanic::IdleGameSaveLoader::GetTutorialFlag(step)) {
    button->SetInteractable(false);
    pricePanel->SetText("???");
    return;
  }
  upgradeButtonComponent->UpdateButtonView();
  // The component's own switch: it ends the polling, so the flag isn't read again after the
  // release.
  SetEnabled(false);
}

void UpgradeButtonHiderComponent::Describe(engine::Fields& fields) {
  fields("buttonRoot", buttonRoot);
  fields("upgradeType", upgradeType);
}

void UpgradeButtonHiderComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(buttonRoot, *this, "buttonRoot");
}

void UpgradeButtonHiderComponent::Init(ecs::World& world, ecs::Entity /*screen*/) {
  world.NewEntity(UpgradeButtonHider{*this, upgradeType});
}

// The flag starts as true, so a first call with true does nothing. Hiding is immediate, while
// showing scales the button up.
void UpgradeButtonHiderComponent::SetEnabled(bool isEnabled) {
  if (isEnabled == _isEnabled) return;
  if (isEnabled) {
    ShowButton();
    return;
  }
  _isEnabled = false;
  buttonRoot->SetActive(false);
}

// Doesn't look at the flag first, so a direct call plays the scaling even if the button is already
// shown.
void UpgradeButtonHiderComponent::ShowButton() {
  _isEnabled = true;
  mechanic::TweeningHelpers::ActivateObjectWithUpScale(buttonRoot, kAppearSeconds);
}

}  // namespace game
