// Money on the screens: the counter that runs up to a wallet's amount, and the button that pays for watching an ad.
#pragma once

#include <memory>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/level_entities.h"
#include "shell/currency/wallets.h"
#include "shell/states/game_state.h"
#include "shell/ui/screens.h"

namespace game {

class MyWalletUI final : public shell::AUIEntity {
 public:
  shell::WalletType wallet = shell::WalletType::Player;
  engine::Ref<engine::Text> text;
  ecs::Entity viewEntity;  // made by Init

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void Init(ecs::World& world, ecs::Entity screen) override;

  // Counts from the amount that was set before, even if the last count hadn't got there.
  void SetMoney(int amount);

 private:
  void ShowAmount(int amount) const;

  int _currentMoney = 0;
  engine::Tween _moneyChangeTween;
};

// On an entity of its own.
struct MyWalletUIView {
  engine::Ref<MyWalletUI> View;
};

struct InitUIViewTag {};  // the view is new, and has yet to be filled

class MyWalletUISystem final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  void Refresh(const MyWalletUIView& view) const;

  ecs::Filter<shell::CurrencyChangedSignal> _currencyChanged{this};
  ecs::Filter<shell::NextLevelState> _nextLevel{this};
  ecs::Filter<frame::LevelSpawnedSignal> _levelSpawned{this};
  ecs::Filter<MyWalletUIView> _views{this};
  ecs::Filter<MyWalletUIView, InitUIViewTag> _newViews{this};
  ecs::Service<shell::WalletsFacade> _wallets{this};
};

class AddMoneyRewardedButton final : public shell::AUIEntity {
 public:
  engine::Ref<engine::Button> button;
  int moneyAddedPerClick = 500;
  engine::Ref<engine::Text> hintText;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void Init(ecs::World& world, ecs::Entity screen) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void TryAddMoney();
  void GetReward(bool rewarded) const;

  std::shared_ptr<shell::WalletsFacade> _wallets;
};

}  // namespace game
