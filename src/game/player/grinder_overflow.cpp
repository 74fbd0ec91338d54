/*
 * Pays the player the money that a grinder storage counts but does not show, once a transfer names
 * that storage as its source. Money on the pile, in flight or about to spawn is left alone, since
 * it still has a unit to stand for it.
 */
#include "game/player/grinder_overflow.h"

#include "mechanic/transfer/custody.h"

namespace game {

void TakeOverflowMoneyFromGrinderStorage::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [request, transfer] : _transfers) {
    for (const ecs::Entity storage : _storages.Entities()) {
      if (storage == transfer.TransferData.SourceEntity) CollectOverflowMoney(storage);
    }
  }
}

void TakeOverflowMoneyFromGrinderStorage::CollectOverflowMoney(ecs::Entity storage) const {
  const mechanic::InventoryComponent& inventory = mechanic::InventoryOf(storage);
  const int shown = MoneyComingTo(storage) + mechanic::FindStack(storage)->ResourceAmountOfType(mechanic::kMoney);
  // With 100 counted, 60 on the pile and 10 on the way, 30 is paid out.
  const int surplus = inventory.ResourceAmountOfType(mechanic::kMoney) - shown;
  if (surplus <= 0) return;
  mechanic::PayUnitlessMoney(storage, surplus, _wallets->Player());
}

// In the air, or counted and yet to appear.
int TakeOverflowMoneyFromGrinderStorage::MoneyComingTo(ecs::Entity storage) const {
  int amount = 0;
  for (auto [entity, unit, flight] : _flying) {
    if (unit.IsMoney && flight.ReceiverEntity == storage) amount += unit.ResourceAmount;
  }
  const int amountInOneUnit =
      mechanic::InventoryOf(storage).resourcesConfig->GetResourceParameters(mechanic::kMoney).resourceAmountInOneUnit;
  for (auto [entity, request] : _spawning) {
    // A request not yet counted is missing from the inventory's total, so including it would make
    // the surplus too small.
    if (request.IsCounted && request.TargetEntity == storage) amount += amountInOneUnit;
  }
  return amount;
}

}  // namespace game
