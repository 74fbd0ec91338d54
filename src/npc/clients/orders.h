// Which orders the market can serve, who gets which, and the way from step to step and on to the exit.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "mechanic/resources/counters.h"
#include "mechanic/transfer/sources.h"
#include "npc/clients/client.h"

namespace npc {

// On one entity, which lasts as long as the world.
struct AvailableOrders {
  std::vector<int> AvailableOrderIds;  // in the order in which they became servable
};

// An order can be served if each step has an open stall, a source for its goods and a pile for its money. Stock and
// room don't matter: customers wait for those.
class ClientOrderAvailabilityTracker final : public ClientsSystem {
 public:
  using ClientsSystem::ClientsSystem;

  void Init() override;
  void Run() override;

 private:
  bool IsOrderAvailable(const OrderParameters& order) const;
  bool IsStepAvailable(const OrderStepParameters& step) const;
  bool IsRewardStorageAvailable(ecs::Entity storageEntity, const OrderStepParameters& step) const;

  ecs::Filter<AvailableOrders> _availableOrders{this};
  OpenStalls _clientsCanTakeStorages{this};
  OpenMoneyPiles _clientsCanPutStorages{this};
  ecs::Filter<mechanic::ResourceSource>::Without<mechanic::LockedTag> _resourceSources{this};
};

// Gives each new customer an order, and the money that it will pay.
class ClientOrderScheduler final : public ClientsSystem {
 public:
  using ClientsSystem::ClientsSystem;

  void Run() override;

 private:
  void SetRandomAvailableOrder(const AvailableOrders& orders, ecs::Entity client);

  ecs::Filter<ClientTag>::Without<OngoingOrder, CompletedOrder> _clients{this};
  ecs::Filter<AvailableOrders> _availableOrders{this};
  engine::Random _random = engine::Rng().Fork();
};

// Sends a customer who has its goods to the stall's money pile. While that is full the customer stays on its step,
// finds that it holds the goods already, and comes back here every frame.
class ClientOrderRewardStepScheduler final : public ClientsSystem {
 public:
  using ClientsSystem::ClientsSystem;

  void Run() override;

 private:
  void AssignRewardTargetToClient(const OrderStepParameters& currentStep, ecs::Entity client) const;

  ecs::Filter<ClientTag, OngoingOrder, ResourceGatherStepCompletedSignal> _clients{this};
  OpenMoneyPiles _clientsCanPutStorages{this};
};

class CheckOrderCompletion final : public ClientsSystem {
 public:
  using ClientsSystem::ClientsSystem;

  void Run() override;

 private:
  void CompleteOrderStep(OngoingOrder& order, ecs::Entity clientEntity) const;

  ecs::Filter<ClientTag, OngoingOrder, ResourceGatherStepCompletedSignal> _clientFinishedGatheringStep{this};
  ecs::Filter<ClientTag, OngoingOrder, ResourceRewardStepCompletedSignal> _clientFinishedRewardStep{this};
  ecs::Filter<ClientTag, VisitedCashierTag, ResourceRewardStepCompletedSignal> _clientFinishedRewardStepOnCashRegister{
      this};
};

// To the cash register, if there is one and the customer has not paid yet; else to the exit.
class SetClientTargetsPostOrder final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<ClientTag, CompletedOrder>::Without<ClientHasTargetTag> _clients{this};
  ecs::Filter<mechanic::CashRegister>::Without<mechanic::LockedTag> _cashRegister{this};
  ecs::Filter<ClientExit> _exit{this};
};

// The bubble over a customer's head shows what it still lacks.
class UpdateOrderGatheringStepRemainingCounters final : public ecs::RunSystem {
 public:
  void Run() override;

  // Leaves alone the counters of other customers and of other goods.
  static void UpdateCounter(const mechanic::InventoryComponent& clientInventory,
                            const mechanic::OrderResourceCounterComponent& counter,
                            const mechanic::ClientHasResourceGatherTarget& gatherTarget);

 private:
  void UpdateCountersOf(ecs::Entity client) const;

  ecs::Filter<ClientTag, OngoingOrder, mechanic::ResourceInventory, mechanic::ClientHasResourceGatherTarget,
              FoundGatherTargetSignal>
      _foundGatherTarget{this};
  ecs::Filter<ClientTag, mechanic::ResourceInventory, mechanic::InventoryUpdateSignal> _updatedInventory{this};
  ecs::Filter<mechanic::OrderResourceCounter> _resourcesCounters{this};
};

}  // namespace npc
