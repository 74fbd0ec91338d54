// The button that opens a machine's store, and the two ways in which the tutorial holds a store's offers back.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/view.h"
#include "game/states/game_config.h"
#include "game/states/ids.h"
#include "mechanic/upgrades/store.h"
#include "mechanic/upgrades/upgrade_button.h"
#include "shell/ui/screens.h"

namespace game {

class OpenUpgradeScreenButtonComponent final : public frame::ViewComponent {
 public:
  mechanic::ShopType shopType = mechanic::ShopType::OfficeManShop;
  engine::Ref<engine::Button> button;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

 private:
  void Click() const;

  ecs::Entity _entity;
};

// Shows an offer without its price, and lets nobody buy it, until a step of the tutorial is done.
class UpgradeButtonDisablerComponent final : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> pricePanel;
  TutorialConstants::TutorialStepEnum completeTutorialStepToActivate{};
  engine::Ref<mechanic::UpgradeButtonComponent> upgradeButtonComponent;
  engine::Ref<GameConfig> gameConfig;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

 private:
  void OnLateUpdate() override;  // late, so that it overrules the button's own refresh
};

// Hides offers until another upgrade has been bought. The tutorial's systems drive it.
class UpgradeButtonHiderComponent final : public shell::AUIEntity {
 public:
  engine::Ref<engine::SceneObject> buttonRoot;
  UpgradeTypes upgradeType = UpgradeTypes::PlayerCapacityUpgradeId;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void Init(ecs::World& world, ecs::Entity screen) override;

  // Of the buttons, not of this component. Acts only on a change.
  void SetEnabled(bool isEnabled);
  void ShowButton();

 private:
  bool _isEnabled = true;
};

// On an entity of its own, which outlasts the level, as its screen does.
struct UpgradeButtonHider {
  engine::Ref<UpgradeButtonHiderComponent> Hider;
  UpgradeTypes UpgradeType = UpgradeTypes::PlayerCapacityUpgradeId;
};

}  // namespace game
