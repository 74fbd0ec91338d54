// Buying an upgrade's next level: with money, or with a rewarded ad when the money is short and the level before was
// paid for.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/level_entities.h"
#include "mechanic/upgrades/upgrades_data.h"
#include "shell/currency/wallets.h"
#include "shell/states/game_state.h"
#include "shell/ui/screens.h"

namespace mechanic {

class UpgradeButtonComponent final : public shell::AUIEntity {
 public:
  static constexpr std::string_view LevelText = "lvl";  // terms
  static constexpr std::string_view FreeText = "FREE";

  int upgradeId = 0;
  bool availableForAdPurchase = true;
  bool requireFirstTimeToPurchaseWithMoney = true;
  engine::Ref<engine::Image> adIcon;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> descriptionText;  // may be left out; its authored text is the description's term
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> priceBackground;
  engine::Sprite backgroundActiveSprite;
  engine::Sprite backgroundInactiveSprite;
  engine::Sprite backgroundCompleteSprite;
  engine::Ref<engine::Image> completeIcon;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void Init(ecs::World& world, ecs::Entity screen) override;

  void UpdateButtonView();
  void UpgradeClicked();
  void MakeUpgrade(bool isRewardedPurchase) const;
  void MakeRewardedUpgrade() const { MakeUpgrade(true); }
  bool EnoughMoneyForPurchase() const;
  bool AvailableForRewardedPurchase() const;
  void SetInteractability(bool isInteractable) const { button->SetInteractable(isInteractable); }

 private:
  void OnUpdate() override;

  static void SetText(engine::Ref<engine::Text> label, std::string text);
  int NextPrice() const;
  void ShowPrice();
  void ToggleCompleteView();
  void UpdateDescriptionText(bool isCompleted) const;
  void UpdatedRewardedAvailabilityStatus() const;

  std::shared_ptr<shell::WalletsFacade> _wallets;
  ecs::Entity _entity;
  std::string _defaultDescription;
  std::string _localizedLevelText;
  std::string _localizedFreeText;
  bool _isCompleted = false;
};

// On an entity of its own, which lasts as long as the screen.
struct UpgradeButton {
  int UpgradeId = 0;
  engine::Ref<UpgradeButtonComponent> Button;
};

struct MakeUpgradeSignal {
  int UpgradeId = 0;
  int TargetLevel = 0;
  bool IsFree = false;  // paid for with an ad
};

// A purchase that the wallet no longer covers, or that lies beyond the last level, is dropped.
class MakeUpgrades final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<MakeUpgradeSignal> _purchases{this};
  ecs::Service<shell::WalletsFacade> _wallets{this};
};

class UpdateUpgradeButtonViews final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<UpgradeCompletedSignal> _completed{this};
  ecs::Filter<shell::CurrencyChangedSignal> _currencyChanged{this};
  ecs::Filter<shell::NextLevelState> _nextLevel{this};
  ecs::Filter<frame::LevelSpawnedSignal> _levelSpawned{this};
  ecs::Filter<UpgradeButton> _buttons{this};
};

}  // namespace mechanic
