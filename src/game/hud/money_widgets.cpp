/*
 * Shows a wallet's amount as a running count, and pays a reward into the player's wallet after an
 * ad. MyWalletUI::Init makes a tagged view entity, which MyWalletUISystem fills on its next run
 * and then refreshes on a currency signal or a new level. AddMoneyRewardedButton works without a
 * system, from its click and the ad's callback.
 */
#include "game/hud/money_widgets.h"

#include <string>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "frame/scene_containers.h"
#include "frame/text_formatting.h"
#include "mechanic/resources/money_rule.h"
#include "monetization/ads/ads_facade.h"

namespace game {
namespace {

constexpr float kCountSeconds = 0.25F;

}  // namespace

void MyWalletUI::Describe(engine::Fields& fields) {
  fields("wallet", wallet);
  fields("text", text);
}

void MyWalletUI::Validate(engine::ContentCheck& check) const { check.ExpectSet(text, *this, "text"); }

void MyWalletUI::Init(ecs::World& world, ecs::Entity /*screen*/) {
  viewEntity = world.NewEntity(MyWalletUIView{*this}, InitUIViewTag{});
  // Record and text both start at 0, so the first Refresh counts up from there, and an empty
  // wallet needs no count.
  _currentMoney = 0;
  ShowAmount(0);
}

void MyWalletUI::SetMoney(int amount) {
  if (amount == _currentMoney) return;
  // Two counts at once would both write to the text.
  _moneyChangeTween.Kill();
  _moneyChangeTween = engine::TweenInt(*this, _currentMoney, amount, kCountSeconds, [this](int shown) {
                        ShowAmount(shown);
                      }).SetEase(engine::Ease::InOutSine);
  // Set after the tween is made, which starts from the old value. If 150 and then 180 are set in
  // quick succession, the second count runs from 150 to 180, even if the text had only reached
  // 120.
  _currentMoney = amount;
}

void MyWalletUI::ShowAmount(int amount) const {
  text->SetText(frame::TextFormattingHelpers::GetAbbreviatedMoneyCount(amount));
}

void MyWalletUISystem::Run() {
  const bool isNewLevel = !_nextLevel.IsEmpty() && !_levelSpawned.IsEmpty();
  if (!_currencyChanged.IsEmpty() || isNewLevel) {
    for (auto [entity, view] : _views) Refresh(view);
  }
  // A new view may have been refreshed just above as well; the second call finds the same amount
  // and does nothing.
  for (auto [entity, view] : _newViews) {
    Refresh(view);
    entity.Remove<InitUIViewTag>();
  }
}

void MyWalletUISystem::Refresh(const MyWalletUIView& view) const {
  view.View->SetMoney(_wallets->Get(view.View->wallet).Amount());
}

void AddMoneyRewardedButton::Describe(engine::Fields& fields) {
  fields("button", button);
  fields("moneyAddedPerClick", moneyAddedPerClick);
  fields("hintText", hintText);
}

void AddMoneyRewardedButton::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(button, *this, "button");
  check.ExpectSet(hintText, *this, "hintText");
  mechanic::ExpectWholeMoneyUnits(check, *this, moneyAddedPerClick, "the reward");
}

void AddMoneyRewardedButton::OnCreate() { hintText->SetText("+" + std::to_string(moneyAddedPerClick)); }

void AddMoneyRewardedButton::Init(ecs::World& /*world*/, ecs::Entity /*screen*/) {
  _wallets = frame::AppContainer::Instance()->Component<shell::WalletsFacade>();
  // Subscribed after the wallets are fetched, since GetReward uses them without a test.
  button->Clicked.Subscribe(*this, [this] { TryAddMoney(); });
}

void AddMoneyRewardedButton::OnUpdate() { button->SetInteractable(monetization::UAdsFacade::RewardedAvailable()); }

void AddMoneyRewardedButton::TryAddMoney() {
  // The ad's answer can come after the button has gone, so the callback tests a Ref instead of
  // relying on `this`.
  const engine::Ref<AddMoneyRewardedButton> self = *this;
  monetization::UAdsFacade::ShowRewarded(monetization::UAdsFacade::Config().DefaultPlacements.GoldInLevel,
                                         [self](bool rewarded) {
                                           if (self) self->GetReward(rewarded);
                                         });
}

void AddMoneyRewardedButton::GetReward(bool rewarded) const {
  if (rewarded) _wallets->Player().Add(moneyAddedPerClick);
}

}  // namespace game
