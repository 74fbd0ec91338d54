#include "mechanic/transfer/custody.h"

#include <algorithm>

#include "mechanic/resources/inventory.h"
#include "mechanic/resources/piles.h"
#include "mechanic/resources/stacking.h"
#include "mechanic/resources/storage_roles.h"
#include "mechanic/zones/conditions.h"
#include "mechanic/zones/interactors.h"

namespace mechanic {
namespace {

bool IsForThePlayersWallet(ecs::Entity holder, const ResourceUnit& unit) {
  return unit.IsMoney && holder.Has<PlayerInteractorTag>();
}

// A unit reaches a holder that takes units so, or leaves one that gives them so, without a flight.
bool SendsWithoutFlight(ecs::Entity source, ecs::Entity target) {
  const auto* taking = target.Find<ResourceTakingParameters>();
  const auto* putting = source.Find<ResourceTakingParameters>();
  return (taking != nullptr && taking->TakeResourcesWithoutAnimation) ||
         (putting != nullptr && putting->PutResourcesWithoutAnimation);
}

void SetOff(ecs::Entity unitEntity, ecs::Entity target, bool withoutFlight) {
  unitEntity.Set(StartResourceFlightToStorageTag{target, withoutFlight});
}

// Into the holder's counter, unless `isCounted` says that the counter includes it already, and onto its stack and pile
// when they have room. Money for the player is the wallet's once it is on its way, and anything for a garbage
// collector stays its giver's until it lands there.
void Book(shell::WalletsFacade& wallets, ecs::Entity unitEntity, ecs::Entity holder, bool isCounted) {
  InventoryComponent* inventory = FindInventory(holder);
  if (inventory == nullptr) return;
  const ResourceUnit& unit = unitEntity.Get<ResourceUnit>();
  if (IsForThePlayersWallet(holder, unit)) {
    wallets.Player().Expect(unit.ResourceAmount);
    return;
  }
  if (holder.Has<GarbageCollectorTag>()) return;
  if (!isCounted) inventory->AddResource(unit.ResourceTypeId, unit.ResourceAmount);
  if (PutResourceToTargetStorage(holder, unit, unitEntity)) unitEntity.Set(BelongsTo{holder});
}

void HandOver(shell::WalletsFacade& wallets, ecs::Entity unitEntity, ecs::Entity target) {
  // A unit for a garbage collector is its giver's until it is destroyed there, and so it is saved with the giver.
  if (!target.Has<GarbageCollectorTag>()) ReleaseUnit(unitEntity);
  Book(wallets, unitEntity, target, /*isCounted=*/false);
}

// A wallet that holds less than a unit's worth pays what it has, and the unit is worth that much.
void Charge(shell::WalletsFacade& wallets, ecs::Entity payer, ResourceUnit& unit) {
  InventoryComponent* inventory = FindInventory(payer);
  if (inventory == nullptr) return;
  if (inventory->Has(unit.ResourceTypeId, 1)) {
    inventory->AddResource(unit.ResourceTypeId, -unit.ResourceAmount);
  } else if (CheckInteractionStartConditions::IsPlayerAndHasMoneyResource(payer, wallets)) {
    unit.ResourceAmount = std::min(unit.ResourceAmount, wallets.Player().Amount());
    wallets.Player().Add(-unit.ResourceAmount);
    payer.Get<LostResourceSignal>().Append(unit.ResourceTypeId, unit.ResourceAmount);
  }
}

}  // namespace

bool DoNotPutInInventory(ecs::Entity target, const ResourceUnit& unit) {
  return IsForThePlayersWallet(target, unit) || target.Has<GarbageCollectorTag>();
}

ecs::Entity HolderOf(ecs::Entity unitEntity) {
  const auto* holder = unitEntity.IsAlive() ? unitEntity.Find<BelongsTo>() : nullptr;
  return holder != nullptr && holder->Entity.IsAlive() ? holder->Entity : ecs::Entity{};
}

int AmountHeld(const HeldUnits& units, ecs::Entity holder, int resourceTypeId) {
  int amount = 0;
  for (auto [entity, unit, owner] : units) {
    if (owner.Entity == holder && unit.ResourceTypeId == resourceTypeId) amount += unit.ResourceAmount;
  }
  return amount;
}

ecs::Entity SendUnit(shell::WalletsFacade& wallets, ecs::Entity holder, ecs::Entity target, int resourceTypeId) {
  const ecs::Entity unitEntity = WithdrawUnit(holder, resourceTypeId);
  if (unitEntity.IsNull()) return {};
  SetOff(unitEntity, target, SendsWithoutFlight(holder, target));
  HandOver(wallets, unitEntity, target);
  return unitEntity;
}

void HandOverUnit(shell::WalletsFacade& wallets, ecs::Entity unitEntity, ecs::Entity target) {
  const ecs::Entity giver = HolderOf(unitEntity);
  HandOver(wallets, unitEntity, target);
  SetOff(unitEntity, target, SendsWithoutFlight(giver, target));
}

void BookNewUnit(shell::WalletsFacade& wallets, ecs::Entity unitEntity, const NewUnitBooking& booking) {
  SetOff(unitEntity, booking.Target, booking.WithoutFlight);
  if (FindInventory(booking.Target) == nullptr) return;
  Charge(wallets, booking.Payer, unitEntity.Get<ResourceUnit>());
  Book(wallets, unitEntity, booking.Target, booking.IsCounted);
}

ecs::Entity WithdrawUnit(ecs::Entity holder, int resourceTypeId) {
  return TakeResourceFromStorage(holder, resourceTypeId);
}

ecs::Entity TakeUnit(ecs::Entity holder, int resourceTypeId) {
  const ecs::Entity unitEntity = WithdrawUnit(holder, resourceTypeId);
  if (unitEntity.IsAlive()) ReleaseUnit(unitEntity);
  return unitEntity;
}

void ReleaseUnit(ecs::Entity unitEntity) {
  const ecs::Entity holder = HolderOf(unitEntity);
  if (holder.IsNull()) {
    if (unitEntity.IsAlive()) unitEntity.Remove<BelongsTo>();
    return;
  }
  const ResourceUnit unit = unitEntity.Get<ResourceUnit>();
  RemoveResourceFromStorage(holder, unit, unitEntity);
  unitEntity.Remove<BelongsTo>();
  if (InventoryComponent* inventory = FindInventory(holder)) {
    inventory->AddResource(unit.ResourceTypeId, -unit.ResourceAmount);
  }
}

void DestroyUnit(ecs::Entity unitEntity) {
  ReleaseUnit(unitEntity);
  unitEntity.Destroy();
}

void PromiseUnit(ecs::Entity unitEntity, ecs::Entity holder) {
  const ResourceUnit& unit = unitEntity.Get<ResourceUnit>();
  InventoryOf(holder).AddResource(unit.ResourceTypeId, unit.ResourceAmount);
  unitEntity.Set(BelongsTo{holder});
  if (IResourceStorageVisualization* piles = FindPiles(holder)) piles->AllocateStorageCell(unit);
}

// The unit is the holder's since its promise, and keeps its cell there even when the stack has no room for it.
void StackPromisedUnit(ecs::Entity unitEntity, ecs::Entity holder) {
  if (FindInventory(holder) == nullptr) return;
  if (PutResourceToTargetStorage(holder, unitEntity.Get<ResourceUnit>(), unitEntity)) {
    unitEntity.Set(BelongsTo{holder});
  }
}

void CountUnitToCome(ecs::Entity holder, int resourceTypeId) {
  InventoryComponent& inventory = InventoryOf(holder);
  AddUnitless(holder, resourceTypeId,
              inventory.resourcesConfig->GetResourceParameters(resourceTypeId).resourceAmountInOneUnit);
}

void AddUnitless(ecs::Entity holder, int resourceTypeId, int amount) {
  InventoryOf(holder).AddResource(resourceTypeId, amount);
}

void PayUnitlessMoney(ecs::Entity holder, int amount, shell::Wallet& wallet) {
  AddUnitless(holder, ResourcesConfig::MoneyResourceTypeId, -amount);
  wallet.Add(amount);
}

void EmptyCounters(ecs::Entity holder, const std::map<int, int>& kept) {
  InventoryComponent& inventory = InventoryOf(holder);
  for (const int type : inventory.resourceTypeIdsOfWhatInventoryCanStore) {
    const auto found = kept.find(type);
    inventory.AddResource(type, (found != kept.end() ? found->second : 0) - inventory.ResourceAmountOfType(type));
  }
}

}  // namespace mechanic
