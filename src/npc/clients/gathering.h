// Choosing the stall for a step of an order, changing to a better one on the way, and noticing that the goods have
// been taken or the money put down. The taking and putting itself is done by the zones.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "frame/time_service.h"
#include "npc/clients/client.h"
#include "shell/states/game_state.h"

namespace npc {

struct ClientSearchForGatherTargetSignal {};

// Until it runs out, the customer keeps to the stall that it was given.
struct RetargetCooldown {
  float RemainingTime = 0;
};

class ClientTryToFindGatherTargetRepeatedly final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<ClientTag, OngoingOrder>::Without<ClientHasTargetTag> _clientsWithoutGatheringTask{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

// A customer chooses anew when another stall has just been stocked with its whole amount.
class ClientRetargetWhenOtherStorageBecomeAvailable final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<ClientTag, OngoingOrder, mechanic::ClientHasResourceGatherTarget,
              mechanic::MovementTarget>::Without<RetargetCooldown>
      _clients{this};
  ecs::Filter<mechanic::ClientsCanTakeTag, mechanic::ResourceInventory,
              mechanic::CollectedResourceSignal>::Without<mechanic::LockedTag>
      _storages{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

class ClientRetargetCooldownProcessing final : public frame::CountdownSystem<RetargetCooldown> {
 public:
  void Run() override;

 private:
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

// Prefers a stall that has the whole amount and that nobody is heading for, and draws lots among equals.
class ClientOrderGatherStepScheduler final : public ClientsSystem {
 public:
  using ClientsSystem::ClientsSystem;

  void Run() override;

 private:
  void AssignRandomAvailableResourceTargetToClient(const OrderStepParameters& currentStep, ecs::Entity client);
  void AssignTaskToClient(const OrderStepParameters& currentStep, ecs::Entity client, ecs::Entity storage) const;

  ecs::Filter<ClientTag, OngoingOrder, mechanic::ResourceInventory, ClientSearchForGatherTargetSignal> _clients{this};
  OpenStalls _clientsCanTakeStorages{this};
  std::vector<ecs::Entity> _firstPriorityStorages;
  std::vector<ecs::Entity> _secondPriorityStorages;
  engine::Random _random = engine::Rng().Fork();
};

// Only what the customer holds counts, so goods from an earlier step may end this one at once.
class ClientOrderCheckGatherStepCompletion final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<ClientTag, OngoingOrder, mechanic::ClientHasResourceGatherTarget, mechanic::ResourceInventory,
              mechanic::MovementTarget>
      _clients{this};
};

// Ends a payment, at a stall or at the cash register.
class ClientOrderCheckRewardStepCompletion final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<ClientTag, mechanic::ClientHasRewardTarget, mechanic::ResourceInventory> _clients{this};
};

}  // namespace npc
