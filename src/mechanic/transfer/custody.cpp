#include "mechanic/transfer/custody.h"

#include <utility>

#include "frame/scene_containers.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/piles.h"
#include "mechanic/resources/stack.h"
#include "mechanic/resources/storage_roles.h"
#include "mechanic/transfer/transfer.h"
#include "mechanic/zones/interactors.h"
#include "shell/currency/wallets.h"

namespace mechanic {
namespace {

bool IsForThePlayersWallet(ecs::Entity holder, const ResourceUnit& unit) {
  return unit.IsMoney && holder.Has<PlayerInteractorTag>();
}

void Unlist(ecs::Entity holder, const ResourceUnit& unit) {
  if (IResourceStorage* stack = FindStack(holder)) stack->RemoveResource(unit.ResourceGUID);
  if (IResourceStorageVisualization* piles = FindPiles(holder)) piles->DeallocateStorageCell(unit.ResourceGUID);
}

}  // namespace

ecs::Entity WithdrawUnit(ecs::Entity holder, int resourceTypeId) {
  IResourceStorage* stack = FindStack(holder);
  if (stack == nullptr) return {};
  ResourceUnit unit;
  const ecs::Entity unitEntity = TransferResource::TakeResourceFromStorage(*stack, holder, resourceTypeId, unit);
  if (unitEntity.IsAlive()) unitEntity.Set(BelongsTo{holder});
  return unitEntity;
}

void ReleaseUnit(ecs::Entity unitEntity) {
  const ecs::Entity holder = HolderOf(unitEntity);
  if (holder.IsNull()) {
    if (unitEntity.IsAlive()) unitEntity.Remove<BelongsTo>();
    return;
  }
  const ResourceUnit& unit = unitEntity.Get<ResourceUnit>();
  Unlist(holder, unit);
  unitEntity.Remove<BelongsTo>();
  if (InventoryComponent* inventory = FindInventory(holder)) {
    inventory->AddResource(unit.ResourceTypeId, -unit.ResourceAmount);
  }
}

void BookUnit(ecs::Entity unitEntity, ecs::Entity holder, bool isCounted) {
  InventoryComponent* inventory = FindInventory(holder);
  if (inventory == nullptr) return;
  const ResourceUnit& unit = unitEntity.Get<ResourceUnit>();
  if (IsForThePlayersWallet(holder, unit)) {
    frame::AppContainer::Instance()->Component<shell::WalletsFacade>()->Player().Expect(unit.ResourceAmount);
    return;
  }
  if (holder.Has<GarbageCollectorTag>()) return;
  if (!isCounted) inventory->AddResource(unit.ResourceTypeId, unit.ResourceAmount);
  IResourceStorage* stack = FindStack(holder);
  if (stack != nullptr) TransferResource::PutResourceToTargetStorage(*stack, holder, unit, unitEntity);
}

void PromiseUnit(ecs::Entity unitEntity, ecs::Entity holder) {
  const ResourceUnit& unit = unitEntity.Get<ResourceUnit>();
  InventoryOf(holder).AddResource(unit.ResourceTypeId, unit.ResourceAmount);
  unitEntity.Set(BelongsTo{holder});
  if (IResourceStorageVisualization* piles = FindPiles(holder)) piles->AllocateStorageCell(unit);
}

void OrderUnit(ecs::World& world, int resourceTypeId, engine::Ref<engine::SceneObject> spawnPosition,
               ecs::Entity holder) {
  InventoryComponent& inventory = InventoryOf(holder);
  inventory.AddResource(resourceTypeId,
                        inventory.resourcesConfig->GetResourceParameters(resourceTypeId).resourceAmountInOneUnit);
  world.NewEntity(SpawnResource{.ResourceTypeId = resourceTypeId,
                                .SpawnPosition = std::move(spawnPosition),
                                .TargetEntity = holder,
                                .IsCounted = true});
}

void HandOverUnit(ecs::Entity unitEntity, ecs::Entity target) {
  // A unit for a garbage collector is its giver's until it is destroyed there, and so it is saved with the giver.
  if (!target.Has<GarbageCollectorTag>()) ReleaseUnit(unitEntity);
  BookUnit(unitEntity, target);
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

}  // namespace mechanic
