#include "game/player/grinder_overflow.h"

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
  constexpr int kMoney = mechanic::ResourcesConfig::MoneyResourceTypeId;
  mechanic::InventoryComponent& inventory = mechanic::InventoryOf(storage);
  const int shown = MoneyFlyingTo(storage) + mechanic::FindStack(storage)->ResourceAmountOfType(kMoney);
  const int surplus = inventory.ResourceAmountOfType(kMoney) - shown;
  if (surplus <= 0) return;
  inventory.AddResource(kMoney, -surplus);
  _wallets->Player().Add(surplus);
}

int TakeOverflowMoneyFromGrinderStorage::MoneyFlyingTo(ecs::Entity storage) const {
  int amount = 0;
  for (auto [entity, unit, flight] : _flying) {
    if (unit.IsMoney && flight.ReceiverEntity == storage) amount += unit.ResourceAmount;
  }
  return amount;
}

}  // namespace game
