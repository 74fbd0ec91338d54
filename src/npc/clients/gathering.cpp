/*
 * Takes customers through the gathering and paying parts of an order by means of signals. A
 * customer without a target, or one for whom another stall has become ready, gets a search signal;
 * the scheduler answers it by choosing a stall and starting the retarget cooldown. The two
 * completion checks then compare the inventory or the remaining payment with the task, drop the
 * task and clear the target, so that the next step can be scheduled.
 */
#include "npc/clients/gathering.h"

#include "mechanic/resources/debug_printer.h"
#include "npc/movement_target.h"

namespace npc {

void ClientTryToFindGatherTargetRepeatedly::Run() {
  if (_gameplay.IsEmpty()) return;
  for (const ecs::Entity client : _clientsWithoutGatheringTask.Entities()) {
    client.Get<ClientSearchForGatherTargetSignal>();
  }
}

void ClientRetargetWhenOtherStorageBecomeAvailable::Run() {
  if (_gameplay.IsEmpty() || _storages.IsEmpty()) return;
  for (auto [client, order, wanted, target] : _clients) {
    if (!target.TargetEntity.IsAlive()) continue;
    for (auto [stall, stock, delivery] : _storages) {
      if (stall == target.TargetEntity) continue;
      if (stock.InventoryComponent->Has(wanted.RequiredResourceTypeId, wanted.AmountToGather)) {
        // Several ready stalls still leave one signal on the customer; which stall it gets is
        // decided by the scheduler.
        client.Get<ClientSearchForGatherTargetSignal>();
      }
    }
  }
}

void ClientRetargetCooldownProcessing::Run() {
  // Outside gameplay the cooldown stands still instead of running out.
  if (!_gameplay.IsEmpty()) CountdownSystem::Run();
}

void ClientOrderGatherStepScheduler::Run() {
  for (auto [client, order, inventory] : _clients) {
    const OrderStepParameters& step = CurrentStep(order);
    if (step.requiredResourceAmount > 0) AssignRandomAvailableResourceTargetToClient(step, client);
  }
}

void ClientOrderGatherStepScheduler::AssignRandomAvailableResourceTargetToClient(const OrderStepParameters& currentStep,
                                                                                 ecs::Entity client) {
  _firstPriorityStorages.clear();
  _secondPriorityStorages.clear();
  const auto* current = client.Find<mechanic::MovementTarget>();
  // A search signal alone does not tell a first choice from a change of stall; a gathering task
  // still in progress does.
  const bool retarget = current != nullptr && client.Has<mechanic::ClientHasResourceGatherTarget>();
  const int goods = currentStep.requiredResourceTypeId;
  for (auto [stall, stock] : _clientsCanTakeStorages) {
    const bool isTargeted = stall.Has<TargetedClients>();
    // A change is worth making only to a stall that no one is heading for, and not to the present
    // one.
    if (retarget && (isTargeted || stall == current->TargetEntity)) continue;
    if (!stock.InventoryComponent->HasSkillToGather(goods)) continue;
    // For a step of 3 units, an untargeted stall with 4 is ready. A targeted stall with 4, or an
    // untargeted one with 2, is kept as a second choice, where the customer may have to wait.
    const bool isReady = !isTargeted && stock.InventoryComponent->Has(goods, currentStep.requiredResourceAmount);
    (isReady ? _firstPriorityStorages : _secondPriorityStorages).push_back(stall);
  }

  const auto& choice = _firstPriorityStorages.empty() ? _secondPriorityStorages : _firstPriorityStorages;
  // With no candidate, a customer on its way keeps its old target, and one without a target is
  // signalled again in a later gameplay pass.
  if (choice.empty()) return;
  AssignTaskToClient(currentStep, client, choice[_random.Range(0, static_cast<int>(choice.size()))]);
}

void ClientOrderGatherStepScheduler::AssignTaskToClient(const OrderStepParameters& currentStep, ecs::Entity client,
                                                        ecs::Entity storage) const {
  SendClientTo(client, storage);
  client.Set(mechanic::ClientHasResourceGatherTarget{.AmountToGather = currentStep.requiredResourceAmount,
                                                     .RequiredResourceTypeId = currentStep.requiredResourceTypeId});
  ++storage.Get<TargetedClients>().TargetedByClientsCount;
  // Also keeps the customer out of the retargeting filter until the time is up, so it does not
  // swing between stalls.
  client.Set(RetargetCooldown{_clientsConfig->retargetCooldownInSeconds});
  client.Get<FoundGatherTargetSignal>();
}

void ClientOrderCheckGatherStepCompletion::Run() {
  for (auto [client, order, wanted, inventory, target] : _clients) {
    const mechanic::InventoryComponent& basket = *inventory.InventoryComponent;
    if (basket.ResourceAmountOfType(wanted.RequiredResourceTypeId) < wanted.AmountToGather) continue;
    client.Remove<mechanic::ClientHasResourceGatherTarget>();
    auto& completed = client.Set(ResourceGatherStepCompletedSignal{});
    // The pile is noted while the stall is still the target. A stall without a pile leaves the id
    // unset, which differs from the empty text.
    if (const auto* pile = target.TargetEntity.Find<mechanic::ReferenceToMoneyStorage>()) {
      completed.MoneyStorageId = pile->MoneyStorageId;
    }
    ClearClientTarget(client);
    mechanic::ArcadeIdleMechanicDebugPrinter::PrintGatheringStepComplete(basket);
  }
}

void ClientOrderCheckRewardStepCompletion::Run() {
  for (auto [client, payment, inventory] : _clients) {
    // The amount is what is still to be put down, so a payment of 0 ends at the first check.
    if (payment.AmountToPut >= 1) continue;
    client.Remove<mechanic::ClientHasRewardTarget>();
    client.Get<ResourceRewardStepCompletedSignal>();
    ClearClientTarget(client);
    mechanic::ArcadeIdleMechanicDebugPrinter::PrintRewardStepComplete(*inventory.InventoryComponent);
  }
}

}  // namespace npc
