/*
 * Carries a customer's order from choice to exit. The tracker keeps the list of servable order
 * ids, and the scheduler draws one for each customer without an order and hands over the money for
 * it. A completed gathering step either leads to a payment at the pile or, if nothing is due,
 * straight to the next step. After the last step CompletedOrder replaces OngoingOrder, which lets
 * SetClientTargetsPostOrder send the customer to the register and later to the exit. The systems
 * talk through signals and tags on the customer, and the counters over the heads follow its
 * inventory.
 */
#include "npc/clients/orders.h"

#include <algorithm>

#include "mechanic/transfer/transfer.h"
#include "npc/clients/money_piles.h"

namespace npc {
namespace {

// False for an empty filter: where nothing is open, no test can succeed.
template <class Test>
bool AnyOf(const ecs::FilterBase& filter, Test test) {
  for (const ecs::Entity member : filter.Entities()) {
    if (test(member)) return true;
  }
  return false;
}

// Makes one spawn request per unit, each on an entity of its own and with the client as target. A
// count of 0 makes none, so callers needn't check for steps without a reward.
void GiveUnits(ecs::Entity client, int resourceTypeId, int count) {
  for (int i = 0; i < count; ++i) {
    client.GetWorld().NewEntity(mechanic::SpawnResource{.ResourceTypeId = resourceTypeId,
                                                        .SpawnPosition = frame::ObjectOf(client),
                                                        .SourceEntity = {},
                                                        .TargetEntity = client});
  }
}

bool BelongsTo(const mechanic::OrderResourceCounterComponent& counter, const mechanic::InventoryComponent& inventory) {
  return counter.inventory->InventoryId() == inventory.InventoryId();
}

}  // namespace

void ClientOrderAvailabilityTracker::Init() {
  // Keeps the list single: the systems that read it loop over the filter, and a second list would
  // give a customer a second order.
  if (_availableOrders.IsEmpty()) GetWorld().NewEntity(AvailableOrders{});
}

void ClientOrderAvailabilityTracker::Run() {
  for (auto [entity, available] : _availableOrders) {
    std::vector<int>& ids = available.AvailableOrderIds;
    // An order's id is its index in orderVariants, so reordering the variants changes what the
    // stored ids mean.
    for (int id = 0; id < std::ssize(_clientsConfig->orderVariants); ++id) {
      if (!IsOrderAvailable(Order(id))) {
        std::erase(ids, id);
      } else if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
        // Added only if absent, so each id is listed once and all have the same chance in the
        // draw. With 0 and 2 listed, a newly servable 1 gives 0, 2, 1.
        ids.push_back(id);
      }
    }
  }
}

bool ClientOrderAvailabilityTracker::IsOrderAvailable(const OrderParameters& order) const {
  // The stall test stands apart because all_of is true for an order without steps, which would
  // otherwise count as servable in a closed market.
  return !_clientsCanTakeStorages.IsEmpty() &&
         std::all_of(order.orderSteps.begin(), order.orderSteps.end(),
                     [this](const OrderStepParameters& step) { return IsStepAvailable(step); });
}

bool ClientOrderAvailabilityTracker::IsStepAvailable(const OrderStepParameters& step) const {
  const bool takes = step.requiredResourceAmount != 0;
  const bool pays = step.rewardResourceAmount != 0;
  // A step that neither takes nor pays needs nothing from the market. Any other step needs an open
  // source of its goods, even if it only pays.
  if (!takes && !pays) return true;

  const int goods = step.requiredResourceTypeId;
  const auto sellsGoods = [&](ecs::Entity stall) { return mechanic::InventoryOf(stall).HasSkillToGather(goods); };
  const auto takesMoney = [&](ecs::Entity stall) { return IsRewardStorageAvailable(stall, step); };
  const auto makesGoods = [&](ecs::Entity source) {
    return source.Get<mechanic::ResourceSource>().SpawnedResourceTypeId == goods;
  };
  return (!takes || AnyOf(_clientsCanTakeStorages, sellsGoods)) &&
         (!pays || AnyOf(_clientsCanTakeStorages, takesMoney)) && AnyOf(_resourceSources, makesGoods);
}

// A stall takes money only if it refers to a pile, that pile is open to customers, and the pile
// accepts this kind of money. A stall without a reference fails at once.
bool ClientOrderAvailabilityTracker::IsRewardStorageAvailable(ecs::Entity storageEntity,
                                                              const OrderStepParameters& step) const {
  const auto* reference = storageEntity.Find<mechanic::ReferenceToMoneyStorage>();
  return reference != nullptr && AnyOf(_clientsCanPutStorages, [&](ecs::Entity pile) {
           const mechanic::InventoryComponent& inventory = mechanic::InventoryOf(pile);
           return inventory.InventoryId() == reference->MoneyStorageId &&
                  inventory.HasSkillToGather(step.rewardResourceTypeId);
         });
}

// A customer who gets no order stays in the filter and is tried again on the next run.
void ClientOrderScheduler::Run() {
  for (const ecs::Entity client : _clients.Entities()) {
    for (auto [entity, orders] : _availableOrders) SetRandomAvailableOrder(orders, client);
  }
}

void ClientOrderScheduler::SetRandomAvailableOrder(const AvailableOrders& orders, ecs::Entity client) {
  const std::vector<int>& ids = orders.AvailableOrderIds;
  if (ids.empty()) return;
  // The upper bound is excluded: three ids give an index from 0 to 2. The list must not be empty
  // here, hence the return above.
  const int orderId = ids[_random.Range(0, static_cast<int>(ids.size()))];
  client.Set(OngoingOrder{orderId, 0});

  const OrderParameters& order = Order(orderId);
  // The money for all steps is handed over now, and the register's on top: steps that pay 2 and 3
  // and a register that takes 4 make 9 units.
  for (const OrderStepParameters& step : order.orderSteps) {
    GiveUnits(client, step.rewardResourceTypeId, step.rewardResourceAmount);
  }
  GiveUnits(client, order.cashRegisterRewardResourceTypeId, order.cashRegisterRewardResourceAmount);
}

void ClientOrderRewardStepScheduler::Run() {
  for (auto [client, order, gathered] : _clients) {
    const OrderStepParameters& step = CurrentStep(order);
    // The counterpart of the test in CheckOrderCompletion: a gathered step with a reward above 0
    // is paid for here, and one without is completed there.
    if (step.rewardResourceAmount > 0) AssignRewardTargetToClient(step, client);
  }
}

void ClientOrderRewardStepScheduler::AssignRewardTargetToClient(const OrderStepParameters& currentStep,
                                                                ecs::Entity client) const {
  const std::optional<std::string>& id = client.Get<ResourceGatherStepCompletedSignal>().MoneyStorageId;
  // Without a storage id in the signal there is no pile to look for, and the customer isn't sent
  // anywhere.
  if (!id) return;
  for (auto [pile, inventory] : _clientsCanPutStorages) {
    if (!id->empty() && inventory.InventoryComponent->InventoryId() != *id) continue;
    TrySendClientToPay(client, pile, currentStep.rewardResourceTypeId, currentStep.rewardResourceAmount);
  }
}

// A paid step ends with the reward signal, an unpaid one with the gathering signal. Payment at the
// register raises the reward signal too, but that customer no longer has an OngoingOrder, so it
// only gets the tag that lets it go to the exit.
void CheckOrderCompletion::Run() {
  for (auto [client, order, gathered] : _clientFinishedGatheringStep) {
    if (CurrentStep(order).rewardResourceAmount <= 0) CompleteOrderStep(order, client);
  }
  for (auto [client, order] : _clientFinishedRewardStep) CompleteOrderStep(order, client);
  for (const ecs::Entity client : _clientFinishedRewardStepOnCashRegister.Entities()) {
    client.Get<CompletedCashRegisterTag>();
  }
}

void CheckOrderCompletion::CompleteOrderStep(OngoingOrder& order, ecs::Entity clientEntity) const {
  // Moves on first, then compares: with two steps the index goes from 0 to 1 and the order
  // continues, then from 1 to 2 and it is over. CurrentStep must therefore be read before this
  // call.
  if (++order.CurrentStepIdx < std::ssize(Order(order.OrderId).orderSteps)) return;
  // Must come before Remove, since order refers to the very component that is removed.
  clientEntity.Set(CompletedOrder{order.OrderId});
  clientEntity.Remove<OngoingOrder>();
}

void SetClientTargetsPostOrder::Run() {
  for (const ecs::Entity client : _clients.Entities()) {
    // A customer can pass here twice: first on the way to the register, then, tagged as having
    // paid, to the exit. With neither open to it, it gets no target and stays in the filter.
    if (!_cashRegister.IsEmpty() && !client.Has<CompletedCashRegisterTag>()) {
      // The tag puts the customer among those whom MoveClientToTarget serves at the register.
      client.Get<mechanic::ClientHasCashRegisterTargetTag>();
      SendClientTo(client, _cashRegister.Last());
    } else if (!_exit.IsEmpty()) {
      SendClientTo(client, _exit.Last());
    }
  }
}

// An order that ends at a stall is over by now, and its bubble must still go: so the second filter asks for no order.
void UpdateOrderGatheringStepRemainingCounters::Run() {
  for (const ecs::Entity client : _foundGatherTarget.Entities()) UpdateCountersOf(client);
  for (const ecs::Entity client : _updatedInventory.Entities()) UpdateCountersOf(client);
}

// Goes through the counters of all customers, so each branch has to pick out this client's own.
// Without a gather target all of its counters are hidden.
void UpdateOrderGatheringStepRemainingCounters::UpdateCountersOf(ecs::Entity client) const {
  const mechanic::InventoryComponent& inventory = mechanic::InventoryOf(client);
  const auto* gatherTarget = client.Find<mechanic::ClientHasResourceGatherTarget>();
  for (auto [entity, bubble] : _resourcesCounters) {
    if (gatherTarget != nullptr) {
      UpdateCounter(inventory, *bubble.Counter, *gatherTarget);
    } else if (BelongsTo(*bubble.Counter, inventory)) {
      bubble.Counter->ToggleCounter(false);
    }
  }
}

void UpdateOrderGatheringStepRemainingCounters::UpdateCounter(
    const mechanic::InventoryComponent& clientInventory, const mechanic::OrderResourceCounterComponent& counter,
    const mechanic::ClientHasResourceGatherTarget& gatherTarget) {
  const int goods = gatherTarget.RequiredResourceTypeId;
  if (counter.resourceTypeIdToShow != goods || !BelongsTo(counter, clientInventory)) return;
  // With 5 to gather and 2 in hand the bubble shows 3. At 0 or below it is hidden and its number
  // is left as it was.
  const int remaining = gatherTarget.AmountToGather - clientInventory.ResourceAmountOfType(goods);
  counter.ToggleCounter(remaining > 0);
  if (remaining > 0) counter.UpdateView(remaining);
}

}  // namespace npc
