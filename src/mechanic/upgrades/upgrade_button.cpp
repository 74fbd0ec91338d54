/*
 * Shows the next level of an upgrade on a button and sells it. A tap, or an ad watched to its
 * reward, leaves MakeUpgradeSignal; MakeUpgrades tests it again, takes the price and sets the
 * level in UpgradesData. UpdateUpgradeButtonViews redraws the buttons when an upgrade completes,
 * the currency changes or a new level has spawned.
 */
#include "mechanic/upgrades/upgrade_button.h"

#include <fmt/core.h>

#include "engine/content/check.h"
#include "engine/localization/localization.h"
#include "frame/scene_containers.h"
#include "mechanic/resources/ui_helpers.h"
#include "monetization/ads/ads_facade.h"

namespace mechanic {

using monetization::UAdsFacade;

void UpgradeButtonComponent::Describe(engine::Fields& fields) {
  fields("upgradeId", upgradeId);
  fields("availableForAdPurchase", availableForAdPurchase);
  fields("requireFirstTimeToPurchaseWithMoney", requireFirstTimeToPurchaseWithMoney);
  fields("adIcon", adIcon);
  fields("priceText", priceText);
  fields("descriptionText", descriptionText);
  fields("button", button);
  fields("priceBackground", priceBackground);
  fields("backgroundActiveSprite", backgroundActiveSprite);
  fields("backgroundInactiveSprite", backgroundInactiveSprite);
  fields("backgroundCompleteSprite", backgroundCompleteSprite);
  fields("completeIcon", completeIcon);
}

// The two labels may be missing, since SetText skips a null one. The four references demanded here
// are used without a test.
void UpgradeButtonComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(adIcon, *this, "adIcon");
  check.ExpectSet(button, *this, "button");
  check.ExpectSet(priceBackground, *this, "priceBackground");
  check.ExpectSet(completeIcon, *this, "completeIcon");
  engine::ExpectTerm(check, *this, LevelText);
  engine::ExpectTerm(check, *this, FreeText);
  if (descriptionText) engine::ExpectTerm(check, *this, descriptionText->GetText());
}

void UpgradeButtonComponent::Init(ecs::World& world, ecs::Entity /*screen*/) {
  _wallets = frame::SceneContainer::Instance()->Component<shell::WalletsFacade>();
  _localizedLevelText = engine::Translate(LevelText);
  _localizedFreeText = engine::Translate(FreeText);
  _entity = world.NewEntity(UpgradeButton{upgradeId, *this});
  // Kept before the first redraw, which overwrites the label with translated text. Each redraw
  // translates this term afresh, so the level number isn't appended to an earlier result.
  if (descriptionText) _defaultDescription = descriptionText->GetText();
  // Hidden up front, because the ad check returns early for a button without ad purchase and would
  // leave the icon as it was authored.
  adIcon->Owner().SetActive(false);
  UpdateButtonView();
  button->Clicked.Subscribe(*this, [this] { UpgradeClicked(); });
}

void UpgradeButtonComponent::OnUpdate() {
  // An ad can become ready or run out without a signal to the buttons, so this is asked on each
  // update, unlike the price.
  if (_entity.IsAlive()) UpdatedRewardedAvailabilityStatus();
}

void UpgradeButtonComponent::UpdateButtonView() {
  // Complete when the next level would pass the last. With a maximum of 5, level 4 gives 5 > 5,
  // which is false, so one more can be bought; level 5 gives 6 > 5.
  _isCompleted = UpgradesData::GetCurrentLevel(upgradeId) + 1 > UpgradesData::GetMaxLevel(upgradeId);
  if (_isCompleted) {
    ToggleCompleteView();
  } else {
    ShowPrice();
  }
  UpdateDescriptionText(_isCompleted);
}

void UpgradeButtonComponent::ShowPrice() {
  const int price = NextPrice();
  const bool isAffordable = EnoughMoneyForPurchase();
  // A price of 0 shows the translated term for free, and 1 is the first to show as a number.
  SetText(priceText, price < 1 ? _localizedFreeText : UIHelpers::GetAbbreviatedMoneyCount(price));
  SetInteractability(isAffordable);
  priceBackground->SetSprite(isAffordable ? backgroundActiveSprite : backgroundInactiveSprite);
  completeIcon->Owner().SetActive(false);
  // Must come after SetInteractability above: when money is short but an ad is on offer, it may
  // enable the button that was just disabled.
  UpdatedRewardedAvailabilityStatus();
}

// The completed flag is set before this is called, so the ad check returns early and can't bring
// back the icon hidden here.
void UpgradeButtonComponent::ToggleCompleteView() {
  SetText(priceText, "");
  SetInteractability(false);
  priceBackground->SetSprite(backgroundCompleteSprite);
  completeIcon->Owner().SetActive(true);
  adIcon->Owner().SetActive(false);
  SetEnabled(false);
}

void UpgradeButtonComponent::UpdateDescriptionText(bool isCompleted) const {
  std::string text = engine::Translate(_defaultDescription);
  // Names the level on sale and not the one held: at level 2 the text ends in 3. A completed
  // upgrade shows its description alone.
  if (!isCompleted) text += fmt::format(" {} {}", _localizedLevelText, UpgradesData::GetCurrentLevel(upgradeId) + 1);
  SetText(descriptionText, std::move(text));
}

void UpgradeButtonComponent::UpdatedRewardedAvailabilityStatus() const {
  if (!availableForAdPurchase || _isCompleted) return;
  // An ad is offered only while the money is short. Without an offer, the button keeps the state
  // that ShowPrice gave it.
  const bool offersAd = AvailableForRewardedPurchase() && !EnoughMoneyForPurchase();
  adIcon->Owner().SetActive(offersAd);
  if (offersAd) SetInteractability(UAdsFacade::RewardedAvailable());
}

void UpgradeButtonComponent::UpgradeClicked() {
  // Money goes first, so a player who can pay is never shown an ad.
  if (EnoughMoneyForPurchase()) return MakeUpgrade(false);
  if (!AvailableForRewardedPurchase() || !UAdsFacade::RewardedAvailable()) return;
  // The reward comes later, when the button may no longer exist. The reference is tested then, and
  // a reward for a vanished button does nothing.
  UAdsFacade::ShowRewarded(UAdsFacade::Config().DefaultPlacements.ItemUpgrade, [self = engine::Ref(*this)] {
    if (self) self->MakeRewardedUpgrade();
  });
}

void UpgradeButtonComponent::MakeUpgrade(bool isRewardedPurchase) const {
  ecs::World& world = _entity.GetWorld();
  // Records the kind of payment, which AvailableForRewardedPurchase asks about when it decides
  // whether the next level may be had for an ad.
  UpgradesData::SetLastPurchasedWithRewardedAd(upgradeId, isRewardedPurchase, world);
  world.NewEntity(MakeUpgradeSignal{upgradeId, UpgradesData::GetCurrentLevel(upgradeId) + 1, isRewardedPurchase});
}

bool UpgradeButtonComponent::EnoughMoneyForPurchase() const { return _wallets->Player().Amount() >= NextPrice(); }

bool UpgradeButtonComponent::AvailableForRewardedPurchase() const {
  return availableForAdPurchase &&
         !UpgradesData::IsLastPurchasedWithRewardedAd(upgradeId, requireFirstTimeToPurchaseWithMoney);
}

// The price is looked up by the level held: at level 2, the entry for 2 is the price of reaching
// 3. MakeUpgrades charges by the same rule, so the price shown and the price taken agree.
int UpgradeButtonComponent::NextPrice() const {
  return UpgradesData::GetPriceForLevel(upgradeId, UpgradesData::GetCurrentLevel(upgradeId));
}

void UpgradeButtonComponent::SetText(engine::Ref<engine::Text> label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void MakeUpgrades::Run() {
  for (auto [entity, purchase] : _purchases) {
    const int level = UpgradesData::GetCurrentLevel(purchase.UpgradeId);
    // Two taps at level 2 both ask for level 3. Once the first is served, the second finds 3 <= 3
    // and is dropped before it costs anything.
    if (purchase.TargetLevel <= level || purchase.TargetLevel > UpgradesData::GetMaxLevel(purchase.UpgradeId)) continue;
    if (!purchase.IsFree) {
      const int price = UpgradesData::GetPriceForLevel(purchase.UpgradeId, level);
      // The wallet is read afresh for each purchase, so an earlier one in the same pass counts.
      // With 100 and two prices of 60, the first leaves 40 and the second is dropped.
      if (_wallets->Player().Amount() < price) continue;
      _wallets->Player().Add(-price);
    }
    UpgradesData::SetCurrentLevel(purchase.UpgradeId, purchase.TargetLevel, GetWorld());
  }
}

void UpdateUpgradeButtonViews::Run() {
  for (auto [signal, completed] : _completed) {
    for (auto [entity, view] : _buttons) {
      if (view.UpgradeId == completed.UpgradeId) view.Button->UpdateButtonView();
    }
  }
  // NextLevelState alone isn't enough: the redraw waits for the pass in which the level has also
  // spawned.
  const bool isNewLevel = !_nextLevel.IsEmpty() && !_levelSpawned.IsEmpty();
  if (_currencyChanged.IsEmpty() && !isNewLevel) return;
  // All buttons and not just one, since they share the player's wallet and a change can make any
  // of them affordable or not.
  for (auto [entity, view] : _buttons) view.Button->UpdateButtonView();
}

}  // namespace mechanic
