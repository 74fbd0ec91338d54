/*
 * Checks those inside the zones and refuses an interactor that fails one of the rules joined in
 * Admits. A rule that does not concern the zone or the interactor passes, so a plain zone admits
 * whoever is not on the way elsewhere. A refusal is just recorded in the zone's
 * ZoneConditionsNotMetSignal; EndInteraction is what takes the interactor out. Stock and room are
 * read from inventories, and the player's money from the wallet.
 */
#include "mechanic/zones/conditions.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "mechanic/resources/storage_roles.h"
#include "mechanic/transfer/sources.h"
#include "mechanic/zones/interactors.h"
#include "mechanic/zones/npc_records.h"
#include "mechanic/zones/unlockable.h"
#include "shell/input/physics_bridges.h"

namespace mechanic {
namespace {

// The interactor has the role exactly if the zone is meant for that role.
template <class Role, class Permission>
bool Matches(ecs::Entity interactor, ecs::Entity zone) {
  // Compares for equality, so lacking both passes as well, while an interactor whose role the zone
  // does not name is refused like one without the role it does name.
  return interactor.Has<Role>() == zone.Has<Permission>();
}

bool AnyStorableType(const InventoryComponent& inventory, const auto& test) {
  const std::vector<int>& types = inventory.resourceTypeIdsOfWhatInventoryCanStore;
  return std::any_of(types.begin(), types.end(), test);
}

bool PassesLockRule(ecs::Entity zone, ecs::Entity interactor) {
  // A locked zone is open to the player alone, and just while it carries UnlockProgress.
  return !zone.Has<LockedTag>() || (zone.Has<UnlockProgress>() && interactor.Has<PlayerInteractorTag>());
}

// Walking across an unlock zone costs nothing: one pays only while standing still.
bool PassesUnlockRule(ecs::Entity zone, ecs::Entity interactor) {
  const auto* body = interactor.Find<shell::RigidbodyComponent>();
  if (body == nullptr || !zone.Has<UnlockableZoneTag>()) return true;
  return glm::length(body->Rigidbody->Velocity()) <= engine::kEpsilon;
}

bool PassesCashRegisterRule(ecs::Entity zone, ecs::Entity interactor) {
  const auto* cashRegister = zone.Find<CashRegister>();
  if (cashRegister == nullptr) return true;
  // The customer tag is required, so the player and the carriers fail at a register. A customer
  // that has a reward target is turned away too.
  return cashRegister->HasCashier && interactor.Has<ClientZoneInteractorTag>() &&
         interactor.Has<ClientHasCashRegisterTargetTag>() && !interactor.Has<ClientHasRewardTarget>();
}

bool PassesCustomerRules(ecs::Entity zone, ecs::Entity interactor) {
  if (!interactor.Has<ClientZoneInteractorTag>()) return true;
  const auto* occupied = zone.Find<OccupiedForTaking>();
  return !zone.Has<GarbageCollectorTag>() && (occupied == nullptr || occupied->InteractorEntity == interactor);
}

bool IsOnItsWayElsewhere(ecs::Entity zone, ecs::Entity interactor) {
  const auto* target = interactor.Find<MovementTarget>();
  // Without a target an interactor may use a zone it happens to stand in. Waiting in line bars it
  // even from the zone it is heading for.
  return (target != nullptr && target->TargetEntity != zone) || interactor.Has<IsInWaitingLine>();
}

}  // namespace

void CheckInteractionStartConditions::Run() {
  for (auto [zone, kind, inside] : _zones) {
    for (const ecs::Entity interactor : inside.Interactors) {
      if (interactor.IsAlive() && !Admits(zone, interactor)) BlockActivationForInteractor(zone, interactor);
    }
  }
}

void CheckInteractionStartConditions::BlockActivationForInteractor(ecs::Entity zone, ecs::Entity interactor) {
  zone.Get<ZoneConditionsNotMetSignal>().BlockInteractors.push_back(interactor);
}

bool CheckInteractionStartConditions::IsPlayerAndHasMoneyResource(ecs::Entity entity, shell::WalletsFacade& wallets) {
  return entity.Has<PlayerInteractorTag>() && wallets.Player().Amount() > 0;
}

bool CheckInteractionStartConditions::Admits(ecs::Entity zone, ecs::Entity interactor) const {
  return PassesLockRule(zone, interactor) && PassesSourceRule(zone, interactor) && PassesTakeRule(zone, interactor) &&
         PassesPutRule(zone, interactor) && PassesUnlockRule(zone, interactor) &&
         PassesCashRegisterRule(zone, interactor) && PassesCustomerRules(zone, interactor) &&
         !IsOnItsWayElsewhere(zone, interactor);
}

bool CheckInteractionStartConditions::PassesSourceRule(ecs::Entity zone, ecs::Entity interactor) const {
  const auto* source = zone.Find<ResourceSource>();
  if (source == nullptr) return true;
  const int type = source->SpawnedResourceTypeId;

  // An interactor with an inventory collects into it, so it needs room for one more unit, and the
  // zone must be the interactor itself or allow direct collection.
  if (const InventoryComponent* inventory = FindInventory(interactor)) {
    return (interactor == zone || zone.Has<DirectCollectionSourceTag>()) && inventory->HasSpaceFor(type, 1);
  }
  // Without an inventory the interactor fills the storage it refers to. A full holder with that id
  // refuses it; if no holder has the id, nothing does.
  const auto* reference = interactor.Find<ReferenceToResourceStorage>();
  if (reference == nullptr) return false;
  for (auto [holder, inventory] : _inventories) {
    const InventoryComponent& storage = *inventory.InventoryComponent;
    if (storage.InventoryId() == reference->StorageId && !storage.HasSpaceFor(type, 1)) return false;
  }
  return true;
}

bool CheckInteractionStartConditions::PassesTakeRule(ecs::Entity zone, ecs::Entity interactor) const {
  if (!zone.Has<EmployeesCanTakeTag>() && !zone.Has<ClientsCanTakeTag>()) return true;
  const InventoryComponent* inventory = FindInventory(interactor);
  if (inventory == nullptr || !zone.Has<ResourceInventory>()) return false;
  if (!Matches<EmployeeZoneInteractorTag, EmployeesCanTakeTag>(interactor, zone)) return false;
  if (!Matches<ClientZoneInteractorTag, ClientsCanTakeTag>(interactor, zone)) return false;

  if (interactor.Has<ClientZoneInteractorTag>()) {
    const auto* wish = interactor.Find<ClientHasResourceGatherTarget>();
    if (wish == nullptr || !HasResource(zone, wish->RequiredResourceTypeId)) return false;
    if (!inventory->HasSpaceFor(wish->RequiredResourceTypeId, 1)) return false;
  }
  return AnyStorableType(*inventory, [&](int type) { return HasResource(zone, type); });
}

bool CheckInteractionStartConditions::PassesPutRule(ecs::Entity zone, ecs::Entity interactor) const {
  if (!zone.Has<EmployeesCanPutTag>() && !zone.Has<ClientCanPutTag>() && !zone.Has<PlayerCanPutTag>()) return true;
  const InventoryComponent* storage = FindInventory(zone);
  if (storage == nullptr || !interactor.Has<ResourceInventory>()) return false;
  // One match is enough, as the player may carry both tags. A carrier at a zone with just
  // PlayerCanPutTag fails both and is refused. A customer at a zone with just EmployeesCanPutTag
  // gets past this test, since neither side has the player's tag, and is refused by the client
  // check below.
  if (!Matches<EmployeeZoneInteractorTag, EmployeesCanPutTag>(interactor, zone) &&
      !Matches<PlayerInteractorTag, PlayerCanPutTag>(interactor, zone)) {
    return false;
  }
  if (!Matches<ClientZoneInteractorTag, ClientCanPutTag>(interactor, zone)) return false;

  const bool isCustomer = interactor.Has<ClientZoneInteractorTag>();
  return AnyStorableType(*storage, [&](int type) {
    // A customer needs just the room, without holding the type; others must bring something that
    // fits.
    return storage->HasSpaceFor(type, 1) && (isCustomer || HasResource(interactor, type));
  });
}

bool CheckInteractionStartConditions::HasResource(ecs::Entity holder, int type) const {
  // The player's money is counted from the wallet, so a zone that stores money can admit the
  // player by the balance even when HoldsResource finds none.
  return HoldsResource(holder, type) ||
         (type == ResourcesConfig::MoneyResourceTypeId && IsPlayerAndHasMoneyResource(holder, *_wallets));
}

}  // namespace mechanic
