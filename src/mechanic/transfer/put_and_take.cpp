/*
 * Turns the activation of a storage into requests for transfers; no unit moves here. For each
 * activator with a fitting role and an inventory, a type is chosen that the source holds and the
 * target has room for, and a signal entity is created for the transfer to act on. Employees and
 * customers both put and take, while the player only puts. Requests don't change the counters, so
 * those made in one pass don't see each other.
 */
#include "mechanic/transfer/put_and_take.h"

#include "mechanic/transfer/transfer.h"
#include "mechanic/zones/conditions.h"
#include "mechanic/zones/interactors.h"
#include "mechanic/zones/npc_records.h"

namespace mechanic {
namespace {

// Calls `act(activator, storage)` for each activator that has the role and an inventory.
template <class Role>
void ForEachActivation(const ecs::FilterBase& storages, const auto& act) {
  for (const ecs::Entity storage : storages.Entities()) {
    for (const ecs::Entity activator : storage.Get<ActivateZoneSignal>().ActivatedBy) {
      // The actions use `InventoryOf` on the activator without looking first, so the inventory is
      // checked here for all of them.
      if (activator.Has<Role>() && activator.Has<ResourceInventory>()) act(activator, storage);
    }
  }
}

void Request(ecs::Entity source, ecs::Entity target, int type) {
  source.GetWorld().NewEntity(TransferResourceSignal{{source, target, type}});
}

bool CanMove(ecs::Entity source, ecs::Entity target, int type) {
  // Asks for room for an amount of 1, not for a whole unit's worth.
  return InventoryOf(target).HasSpaceFor(type, 1) && HoldsResource(source, type);
}

// The receiver's list gives the order of preference.
std::optional<int> FirstMovableType(ecs::Entity source, ecs::Entity target) {
  for (const int type : InventoryOf(target).resourceTypeIdsOfWhatInventoryCanStore) {
    if (CanMove(source, target, type)) return type;
  }
  return std::nullopt;
}

void TakeAsCustomer(ecs::Entity customer, ecs::Entity storage) {
  const auto* wish = customer.Find<ClientHasResourceGatherTarget>();
  if (wish == nullptr) return;
  const int type = wish->RequiredResourceTypeId;
  // Units in the air are in the counter already, so they aren't ordered twice: a customer who
  // wants 5, with 2 in hand and 1 flying in, lacks 2.
  const int lacking = wish->AmountToGather - InventoryOf(customer).ResourceAmountOfType(type);
  if (lacking < 1 || !CanMove(storage, customer, type)) return;

  // The transfers will stop by themselves when stock or room runs out.
  const auto* manner = customer.Find<ResourceTakingParameters>();
  // With 2 lacking, a customer who takes all at once makes 2 requests in this activation, and any
  // other makes 1.
  const int requests = manner != nullptr && manner->IfClientTakeAllInOneInteraction ? lacking : 1;
  for (int i = 0; i < requests; ++i) Request(storage, customer, type);
}

void TakeAsEmployee(ecs::Entity employee, ecs::Entity storage) {
  if (const std::optional<int> type = FirstMovableType(storage, employee)) Request(storage, employee, *type);
}

}  // namespace

void PutResourcesToActivatedResourceStorage::Run() {
  if (_gameplay.IsEmpty()) return;
  ForEachActivation<EmployeeZoneInteractorTag>(_employeeStorages, [this](auto... pair) { PutAsEmployee(pair...); });
  ForEachActivation<PlayerInteractorTag>(_playerStorages, [this](auto... pair) { PutAsPlayer(pair...); });
  ForEachActivation<ClientZoneInteractorTag>(_clientStorages, [this](auto... pair) { PutAsCustomer(pair...); });
}

void PutResourcesToActivatedResourceStorage::PutAsEmployee(ecs::Entity employee, ecs::Entity storage) const {
  const std::optional<int> type = FirstMovableType(employee, storage);
  // The type was chosen by the counter, which includes units still flying in, so a landed one is
  // checked for separately. If there is none, the employee puts nothing in this activation.
  if (type && HasLandedUnit(employee, *type)) Request(employee, storage, *type);
}

// With nothing else to put, the player offers money; the transfer finds out whether the storage takes it.
void PutResourcesToActivatedResourceStorage::PutAsPlayer(ecs::Entity player, ecs::Entity storage) const {
  std::optional<int> type = FirstMovableType(player, storage);
  if (!type && CheckInteractionStartConditions::IsPlayerAndHasMoneyResource(player, *_wallets)) type = kMoney;
  // The player's money lies in the wallet and not in landed units, so the check for a landed unit
  // would wrongly hold it back.
  if (type && (*type == kMoney || HasLandedUnit(player, *type))) Request(player, storage, *type);
}

void PutResourcesToActivatedResourceStorage::PutAsCustomer(ecs::Entity customer, ecs::Entity storage) const {
  auto* debt = customer.Find<ClientHasRewardTarget>();
  if (debt == nullptr || debt->AmountToPut < 1) return;
  --debt->AmountToPut;
  if (HasLandedUnit(customer, debt->RewardResourceTypeId)) Request(customer, storage, debt->RewardResourceTypeId);
}

// Compares the units flying in with the counter, which includes them. With units worth 1 and a
// counter of 3, two in the air leave one landed (2 < 3), while three leave none.
bool PutResourcesToActivatedResourceStorage::HasLandedUnit(ecs::Entity holder, int type) const {
  int flyingIn = 0;
  for (auto [entity, unit, flight, owner] : _flyingUnits) {
    if (unit.ResourceTypeId == type && owner.Entity == holder) ++flyingIn;
  }
  return flyingIn < InventoryOf(holder).ResourceAmountOfType(type);
}

void TakeResourcesFromActivatedStorage::Run() {
  if (_gameplay.IsEmpty()) return;
  // Customers' requests are created ahead of the employees', but both are checked against the same
  // counters, so one storage can be asked for more than it has.
  ForEachActivation<ClientZoneInteractorTag>(_clientStorages, TakeAsCustomer);
  ForEachActivation<EmployeeZoneInteractorTag>(_employeeStorages, TakeAsEmployee);
}

}  // namespace mechanic
