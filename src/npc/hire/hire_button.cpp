/*
 * Turns a press on a hire button into the end of a carrier's rest. The click leaves a signal on
 * the button's entity; a system then hires at once or shows a rewarded ad first, and both ways
 * meet in HireCarrier. A separate system keeps each button's badge and interactability up to date,
 * and the click handling relies on that badge state to know whether an ad is due.
 */
#include "npc/hire/hire_button.h"

#include <functional>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "frame/lifetime.h"
#include "mechanic/saveload/save_loader.h"
#include "mechanic/zones/zone.h"
#include "monetization/ads/ads_facade.h"

namespace npc {

void HireCarrierButtonComponent::Describe(engine::Fields& fields) {
  fields("button", button);
  fields("adIcon", adIcon);
}

void HireCarrierButtonComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(adIcon, *this, "adIcon");
}

void HireCarrierButtonComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  _entity = entity;
  entity.Set(HireCarrierButtonView{*this});
  if (!button) button = Owner().RequireComponent<engine::Button>();
  button->Clicked.Subscribe(*this, [this] { Click(); });
  InitButton();
}

// This state must match the initial values of _isActive and _adHireNeeded. The toggles return
// early when the value is unchanged, so a mismatch would leave the button wrong until the value
// next flips.
void HireCarrierButtonComponent::InitButton() const {
  button->SetInteractable(false);
  adIcon->SetEnabled(true);
}

void HireCarrierButtonComponent::ToggleButton(bool isActive) {
  if (isActive == _isActive) return;
  button->SetInteractable(isActive);
  _isActive = isActive;
}

void HireCarrierButtonComponent::ToggleAdHireNeed(bool adHireNeeded) {
  if (adHireNeeded == _adHireNeeded) return;
  adIcon->SetEnabled(adHireNeeded);
  _adHireNeeded = adHireNeeded;
}

// The result is dropped: the call serves to put the signal on the entity, where the click system's
// filter finds it.
void HireCarrierButtonComponent::Click() const { _entity.Get<mechanic::ButtonClickSignal>(); }

void ClickHireCarrierButtonProcessing::Run() {
  for (auto [entity, button, kind] : _buttons) {
    if (!button.View->IsAdHireNeeded()) {
      HireCarrier(kind.Type);
    } else if (monetization::UAdsFacade::RewardedAvailable()) {
      HireAfterAd(kind.Type);
    }
  }
}

void ClickHireCarrierButtonProcessing::HireAfterAd(frame::CarrierType carrierType) const {
  const std::function<void()> onGetReward = [system = std::weak_ptr(_self), carrierType] {
    // If the system no longer exists, lock gives null and the callback does nothing.
    if (const auto self = system.lock()) (*self)->HireCarrier(carrierType);
  };
  monetization::UAdsFacade::ShowRewarded(monetization::UAdsFacade::Config().DefaultPlacements.DefaultRewarded,
                                         onGetReward);
}

void ClickHireCarrierButtonProcessing::HireCarrier(frame::CarrierType carrierType) const {
  // This flag also uses up the free first hire, since IsNextHireFree reads it back. It is set
  // before the save is requested.
  mechanic::IdleGameSaveLoader::SetHiredCarrierFlag(static_cast<int>(carrierType), true);
  GetWorld().NewEntity(mechanic::SaveIdleGameTag{});
  GetWorld().NewEntity(EndRestSignal{carrierType});
}

void PlayerCloseActivateCarrierButtonNotification::Run() {
  for (auto [carrier, markers, view, range] : _carrier) {
    // Both tags are needed: a carrier can be resting already while still on its way to the camp.
    const bool isWaiting = carrier.Has<mechanic::IsRestingTag>() && carrier.Has<AtRestPlaceTag>();
    for (auto [player, playerView] : _player) {
      const float distance = glm::distance(view.Transform->Position(), playerView.Transform->Position());
      // The call is made on every run and also hides the marker, both when the player steps away
      // and when the carrier leaves its rest.
      markers.ToggleAll(game::NotificationType::HireButton, isWaiting && distance < range.DistanceToPlayerToShow);
    }
  }
}

void HireButtonInteractabilityProcessing::Run() {
  for (auto [entity, button, kind] : _buttons) {
    for (auto [carrier, carrierKind] : _carriers) {
      // Button and carrier are matched by kind. A button whose kind has no carrier is not touched
      // and keeps its last state.
      if (carrierKind.Type != kind.Type) continue;
      const bool isFree = IsNextHireFree(kind.Type);
      button.View->ToggleAdHireNeed(!isFree);
      // A free hire needs only an available carrier; a paid one also needs an ad ready to show.
      button.View->ToggleButton((isFree || monetization::UAdsFacade::RewardedAvailable()) &&
                                IsCarrierAvailable(carrier));
    }
  }
}

bool HireButtonInteractabilityProcessing::IsCarrierAvailable(ecs::Entity carrier) {
  return carrier.Has<mechanic::IsRestingTag>() && !carrier.Has<mechanic::LockedTag>() &&
         !carrier.Has<frame::TimedDestructionTag>() && !carrier.Has<frame::ToDestroyTag>();
}

bool HireButtonInteractabilityProcessing::CarrierHiredAtLeastOnce(frame::CarrierType kind) {
  return mechanic::IdleGameSaveLoader::GetHiredCarrierFlag(static_cast<int>(kind));
}

bool HireButtonInteractabilityProcessing::IsNextHireFree(frame::CarrierType kind) const {
  const frame::CarrierData* data = _staticData->GetCarrierData(kind);
  // A kind without static data counts as not free, so its hire goes through an ad.
  return data != nullptr && data->isFirstHireWithoutAds && !CarrierHiredAtLeastOnce(kind);
}

}  // namespace npc
