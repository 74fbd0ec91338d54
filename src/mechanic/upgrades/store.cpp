/*
 * Decides when an upgrade store opens and closes. The player's contact or a tapped marker leaves
 * OpenShopScreenSignal, which OpenUpgradesStore turns into a shown screen, an open-shop marker and
 * a request to switch the joystick off. CheckUpgradesStoreClose only asks for the closing;
 * screen_closing.cpp carries it out.
 */
#include "mechanic/upgrades/store.h"

#include "mechanic/zones/interactors.h"

namespace mechanic {

void CheckUpgradesStoreOpenInteraction::Run() {
  if (!_openShops.IsEmpty()) return;
  for (auto [store, contact] : _touched) {
    if (contact.Other.Has<PlayerInteractorTag>()) store.Set(OpenShopScreenSignal{ShopType::OfficeManShop});
  }
}

void ClickOpenUpgradeScreenButton::Run() {
  for (auto [entity, button] : _tapped) GetWorld().NewEntity(OpenShopScreenSignal{button.ShopType});
}

void CheckUpgradesStoreClose::Run() {
  const bool closesEveryPopUp = _gameplay.IsEmpty();
  const bool hasLeftStore = !_openShops.IsEmpty() && HasPlayerLeft();
  if (!closesEveryPopUp && !hasLeftStore) return;
  for (auto [entity, screen] : _screens) {
    // During play, only the stores' own screens close when the player leaves, and other pop-ups
    // stay.
    const bool isAffected = entity.Has<UpgradesScreenTag>() || (closesEveryPopUp && entity.Has<CloseScreenButtonTag>());
    if (screen.Active && isAffected) entity.Get<CloseScreenSignal>();
  }
}

bool CheckUpgradesStoreClose::HasPlayerLeft() const {
  for (auto [store, left] : _left) {
    if (left.InteractorEntity.Has<PlayerInteractorTag>()) return true;
  }
  return false;
}

void OpenUpgradesStore::Run() {
  for (auto [entity, request] : _requests) {
    GetWorld().NewEntity(ShopIsOpenedTag{});
    // The shop's number is the screen id, so the enum's values must match the ids of the screens
    // on this layer.
    GetWorld().NewEntity(shell::ShowScreenTag::Of(shell::Layers::UpgradesLayer, static_cast<int>(request.ShopType)));
    GetWorld().NewEntity(ToggleJoystickSignal{false});
  }
}

}  // namespace mechanic
