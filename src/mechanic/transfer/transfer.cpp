#include "mechanic/transfer/transfer.h"

#include <algorithm>

#include "frame/level_entities.h"
#include "mechanic/resources/debug_printer.h"
#include "mechanic/resources/piles.h"
#include "mechanic/resources/snapping.h"
#include "mechanic/resources/storage_roles.h"
#include "mechanic/transfer/custody.h"
#include "mechanic/transfer/flight.h"
#include "mechanic/zones/conditions.h"
#include "mechanic/zones/interactors.h"

namespace mechanic {
namespace {

using Printer = ArcadeIdleMechanicDebugPrinter;

constexpr float kPlayerSpawnScatter = 0.4F;  // metres, so that paid money doesn't leave in one line

}  // namespace

void ResourceTakingParametersComponent::Describe(engine::Fields& fields) {
  fields("ifClientTakeAllInOneInteraction", ifClientTakeAllInOneInteraction);
  fields("takeResourcesWithoutAnimation", takeResourcesWithoutAnimation);
}

void ResourceTakingParametersComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(ResourceTakingParameters{ifClientTakeAllInOneInteraction, takeResourcesWithoutAnimation});
}

void TransferResource::Run() {
  for (auto [entity, signal] : _requests) Serve(signal.TransferData);
}

void TransferResource::Serve(const ResourceTransferData& request) const {
  const auto& [source, target, type] = request;
  const InventoryComponent* from = FindInventory(source);
  const InventoryComponent* to = FindInventory(target);
  IResourceStorage* stack = FindStack(source);
  if (from == nullptr || to == nullptr || stack == nullptr || !to->HasSpaceFor(type, 1)) return;

  if (stack->ResourceAmountOfType(type) >= 1) return MoveStackUnit(request);
  const bool paysFromWallet = type == ResourcesConfig::MoneyResourceTypeId &&
                              CheckInteractionStartConditions::IsPlayerAndHasMoneyResource(source, *_wallets);
  if (paysFromWallet || source.Has<HasInfiniteResourcesTag>()) {
    GetWorld().NewEntity(SpawnResource{type, from->Owner(), source, target});
  }
}

void TransferResource::MoveStackUnit(const ResourceTransferData& request) const {
  const auto& [source, target, type] = request;
  const ecs::Entity unitEntity = WithdrawUnit(source, type);
  if (unitEntity.IsNull()) return;
  const ResourceUnit unit = unitEntity.Get<ResourceUnit>();
  const InventoryComponent& from = InventoryOf(source);
  const InventoryComponent& to = InventoryOf(target);

  StartResourceFlyingToStorage(source, target, unitEntity);
  HandOverUnit(unitEntity, target);

  Printer::PrintLostResource(type, unit.ResourceAmount, from, *_config);
  Printer::PrintInventory(from, *_config, source);
  Printer::PrintReceivedResource(type, unit.ResourceAmount, to, *_config);
  Printer::PrintInventory(to, *_config, target);
}

ecs::Entity TransferResource::TakeResourceFromStorage(IResourceStorage& storage, ecs::Entity source, int resourceTypeId,
                                                      ResourceUnit& unit) {
  unit = {};
  const ecs::Entity unitEntity = storage.TakeResourceOfType(resourceTypeId);
  if (!unitEntity.IsAlive()) return {};
  unit = unitEntity.Get<ResourceUnit>();
  if (IResourceStorageVisualization* piles = FindPiles(source)) piles->DeallocateStorageCell(unit.ResourceGUID);
  Unseat(unitEntity);
  return unitEntity;
}

void TransferResource::PutResourceToTargetStorage(IResourceStorage& storage, ecs::Entity target,
                                                  const ResourceUnit& unit, ecs::Entity unitEntity) {
  if (!storage.HasSpace()) return;
  storage.PutResource(unit, unitEntity);
  if (IResourceStorageVisualization* piles = FindPiles(target)) piles->AllocateStorageCell(unit);
}

void TransferResource::StartResourceFlyingToStorage(ecs::Entity source, ecs::Entity target, ecs::Entity unitEntity) {
  const auto* taking = target.Find<ResourceTakingParameters>();
  const auto* putting = source.Find<ResourceTakingParameters>();
  const bool withoutAnimation = (taking != nullptr && taking->TakeResourcesWithoutAnimation) ||
                                (putting != nullptr && putting->PutResourcesWithoutAnimation);
  unitEntity.Set(StartResourceFlightToStorageTag{target, withoutAnimation});
}

void SpawnResourceAndSendToDestination::Run() {
  for (auto [entity, pending] : _requests) {
    if (!_config->HasResource(pending.ResourceTypeId)) continue;
    const SpawnResource request = pending;
    entity.Remove<SpawnResource>();
    if (!request.SpawnPosition || FindsTheWalletEmpty(request)) continue;  // its level is gone, or nobody pays

    const ecs::Entity unitEntity = Spawn(request);
    if (!request.TargetEntity.IsNull()) Book(request, unitEntity);
  }
}

bool SpawnResourceAndSendToDestination::DoNotPutInInventory(ecs::Entity target, const ResourceUnit& unit) {
  return (unit.IsMoney && target.Has<PlayerInteractorTag>()) || target.Has<GarbageCollectorTag>();
}

ecs::Entity SpawnResourceAndSendToDestination::Spawn(const SpawnResource& request) {
  engine::Vec3 position = request.SpawnPosition->Position();
  if (request.SourceEntity.Has<PlayerInteractorTag>()) position += _random.OnUnitSphere() * kPlayerSpawnScatter;
  const engine::Template& prefab = *_config->GetResourceParameters(request.ResourceTypeId).spawnedResourcePrefab;

  const ecs::Entity unitEntity = GetWorld().NewEntity(frame::LevelEntityTag{});
  ResourceUnitTemplate::Of(engine::Instantiate(prefab, position, engine::kIdentity)).Spawn(unitEntity, GetWorld());
  return unitEntity;
}

void SpawnResourceAndSendToDestination::Book(const SpawnResource& request, ecs::Entity unitEntity) const {
  const ecs::Entity target = request.TargetEntity;
  unitEntity.Set(StartResourceFlightToStorageTag{target, request.LoadedResource});
  InventoryComponent* inventory = FindInventory(target);
  if (inventory == nullptr) return;

  Charge(request.SourceEntity, unitEntity.Get<ResourceUnit>());
  BookUnit(unitEntity, target, request.LoadedResource || request.IsCounted);
}

// A wallet that holds less than a unit's worth pays what it has, and the unit is worth that much.
void SpawnResourceAndSendToDestination::Charge(ecs::Entity source, ResourceUnit& unit) const {
  InventoryComponent* inventory = FindInventory(source);
  if (inventory == nullptr) return;
  if (inventory->Has(unit.ResourceTypeId, 1)) {
    inventory->AddResource(unit.ResourceTypeId, -unit.ResourceAmount);
  } else if (CheckInteractionStartConditions::IsPlayerAndHasMoneyResource(source, *_wallets)) {
    unit.ResourceAmount = std::min(unit.ResourceAmount, _wallets->Player().Amount());
    _wallets->Player().Add(-unit.ResourceAmount);
    source.Get<LostResourceSignal>().Append(unit.ResourceTypeId, unit.ResourceAmount);
  }
}

// Each payment from the wallet was asked while it held money, but an earlier one in the same pass may have emptied it.
bool SpawnResourceAndSendToDestination::FindsTheWalletEmpty(const SpawnResource& request) const {
  const InventoryComponent* inventory = FindInventory(request.SourceEntity);
  return inventory != nullptr && request.ResourceTypeId == ResourcesConfig::MoneyResourceTypeId &&
         request.SourceEntity.Has<PlayerInteractorTag>() && !inventory->Has(request.ResourceTypeId, 1) &&
         _wallets->Player().Amount() <= 0;
}

}  // namespace mechanic
