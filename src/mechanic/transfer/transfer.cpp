/*
 * Serves the requests to move a unit and to make one. TransferResource takes the unit from the
 * source's stack, or, when the stack has none of the type, leaves a SpawnResource for a player who
 * pays from the wallet or for an infinite source. SpawnResourceAndSendToDestination builds the
 * unit and books it to its target. OrderUnit enters at that second step, with the unit counted
 * beforehand.
 */
#include "mechanic/transfer/transfer.h"

#include <utility>

#include "frame/level_entities.h"
#include "mechanic/resources/debug_printer.h"
#include "mechanic/resources/stack.h"
#include "mechanic/resources/storage_roles.h"
#include "mechanic/transfer/custody.h"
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

// Does nothing if either side has no inventory, the source has no stack or the target has no room
// for one unit. An infinite source needs a stack too, even an empty one.
void TransferResource::Serve(const ResourceTransferData& request) const {
  const auto& [source, target, type] = request;
  const InventoryComponent* from = FindInventory(source);
  const InventoryComponent* to = FindInventory(target);
  IResourceStorage* stack = FindStack(source);
  if (from == nullptr || to == nullptr || stack == nullptr || !to->HasSpaceFor(type, 1)) return;

  // The stack goes first, so a player who carries money pays with that before the wallet is asked.
  if (stack->ResourceAmountOfType(type) >= 1) return MoveStackUnit(request);
  const bool paysFromWallet = type == ResourcesConfig::MoneyResourceTypeId &&
                              CheckInteractionStartConditions::IsPlayerAndHasMoneyResource(source, *_wallets);
  if (paysFromWallet || source.Has<HasInfiniteResourcesTag>()) {
    // The unit appears at the owner of the source's inventory. Room was tested for the target
    // above, but the unit is booked there only when this request is served.
    GetWorld().NewEntity(SpawnResource{type, from->Owner(), source, target});
  }
}

void TransferResource::MoveStackUnit(const ResourceTransferData& request) const {
  const auto& [source, target, type] = request;
  const ecs::Entity unitEntity = SendUnit(*_wallets, source, target, type);
  if (unitEntity.IsNull()) return;
  // The amount is the unit's own and not a count of units. The printing follows the move, so it
  // shows both inventories as they are afterwards.
  const int amount = unitEntity.Get<ResourceUnit>().ResourceAmount;
  const InventoryComponent& from = InventoryOf(source);
  const InventoryComponent& to = InventoryOf(target);
  Printer::PrintLostResource(type, amount, from, *_config);
  Printer::PrintInventory(from, *_config, source);
  Printer::PrintReceivedResource(type, amount, to, *_config);
  Printer::PrintInventory(to, *_config, target);
}

void SpawnResourceAndSendToDestination::Run() {
  for (auto [entity, pending] : _requests) {
    // This test stands before the removal, so a request for a type that the config lacks stays on
    // its entity and is looked at again in the next pass.
    if (!_config->HasResource(pending.ResourceTypeId)) continue;
    // A copy, because the component that the loop variable may refer to is removed on the next
    // line, and the request is needed until the end of the step.
    const SpawnResource request = pending;
    entity.Remove<SpawnResource>();
    // The request has already been removed, so one that is dropped here isn't tried again.
    if (!request.SpawnPosition || FindsTheWalletEmpty(request)) continue;  // its level is gone, or nobody pays

    const ecs::Entity unitEntity = Spawn(request);
    if (request.TargetEntity.IsNull()) continue;
    // A loaded unit is both counted and without flight. One from OrderUnit has IsCounted alone, so
    // it isn't counted again but does fly.
    BookNewUnit(*_wallets, unitEntity,
                {.Target = request.TargetEntity,
                 .Payer = request.SourceEntity,
                 .IsCounted = request.LoadedResource || request.IsCounted,
                 .WithoutFlight = request.LoadedResource});
  }
}

ecs::Entity SpawnResourceAndSendToDestination::Spawn(const SpawnResource& request) {
  engine::Vec3 position = request.SpawnPosition->Position();
  // The random direction has length 1, so a player's unit starts 0.4 from the spawn point, on
  // whichever side.
  if (request.SourceEntity.Has<PlayerInteractorTag>()) position += _random.OnUnitSphere() * kPlayerSpawnScatter;
  const engine::Template& prefab = *_config->GetResourceParameters(request.ResourceTypeId).spawnedResourcePrefab;

  const ecs::Entity unitEntity = GetWorld().NewEntity(frame::LevelEntityTag{});
  ResourceUnitTemplate::Of(engine::Instantiate(prefab, position, engine::kIdentity)).Spawn(unitEntity, GetWorld());
  return unitEntity;
}

// Each payment from the wallet was asked while it held money, but an earlier one in the same pass may have emptied it.
bool SpawnResourceAndSendToDestination::FindsTheWalletEmpty(const SpawnResource& request) const {
  // Concerns only money that a player pays. Money in the inventory is enough to go on, whatever
  // the wallet holds. With none there, a wallet at 0 drops the request and a wallet at 1 lets it
  // through.
  const InventoryComponent* inventory = FindInventory(request.SourceEntity);
  return inventory != nullptr && request.ResourceTypeId == ResourcesConfig::MoneyResourceTypeId &&
         request.SourceEntity.Has<PlayerInteractorTag>() && !inventory->Has(request.ResourceTypeId, 1) &&
         _wallets->Player().Amount() <= 0;
}

void OrderUnit(ecs::World& world, int resourceTypeId, engine::Ref<engine::SceneObject> spawnPosition,
               ecs::Entity holder) {
  // Counting comes before the request, so a check of the holder's room later in this pass already
  // includes the unit. IsCounted below keeps the booking from counting it a second time.
  CountUnitToCome(holder, resourceTypeId);
  world.NewEntity(SpawnResource{.ResourceTypeId = resourceTypeId,
                                .SpawnPosition = std::move(spawnPosition),
                                .TargetEntity = holder,
                                .IsCounted = true});
}

}  // namespace mechanic
