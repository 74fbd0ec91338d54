// A customer, and how far it has come with its order.
//
// For each step it is sent to a stall, takes its goods, and leaves money in that stall's pile. After the last step it
// pays at the cash register and walks to the exit. What the zones read of this is in mechanic/zones/npc_records.h.
#pragma once

#include <optional>
#include <string>

#include "frame/view.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/storage_roles.h"
#include "mechanic/zones/npc_records.h"
#include "mechanic/zones/zone.h"
#include "npc/clients/clients_config.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace npc {

struct ClientTag {};

struct OngoingOrder {
  int OrderId = 0;
  int CurrentStepIdx = 0;
};

struct CompletedOrder {
  int OrderId = 0;
};

struct ClientHasTargetTag {};        // it has somewhere to go, and no scheduler needs to look at it
struct VisitedCashierTag {};         // served at the register
struct CompletedCashRegisterTag {};  // and has put the money down

struct FoundGatherTargetSignal {};  // it has been given a stall, so its bubble shows

struct ResourceGatherStepCompletedSignal {
  std::optional<std::string> MoneyStorageId;  // the stall's pile; the empty text stands for any pile
};

struct ResourceRewardStepCompletedSignal {};

// Where customers leave the level.
struct ClientExit {
  engine::Ref<engine::SceneObject> Transform;
};

// The stalls and the money piles that are not locked.
using OpenStalls = ecs::Filter<mechanic::ClientsCanTakeTag, mechanic::ResourceInventory>::Without<mechanic::LockedTag>;
using OpenMoneyPiles =
    ecs::Filter<mechanic::ClientCanPutTag, mechanic::ResourceInventory>::Without<mechanic::LockedTag>;

class ClientComponent final : public frame::TagComponent<ClientTag> {};

// Moves the figure's legs as fast as its agent walks.
class ClientGait final : public engine::Component {
 public:
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::Animator> animator;
  float fullStrideSpeed = 1;  // metres a second at which WalkSpeed reaches 1

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

 private:
  void OnUpdate() override;
};

// A system that reads the orders or the tuning values.
class ClientsSystem : public ecs::RunSystem {
 public:
  explicit ClientsSystem(engine::Ref<ClientsConfig> clientsConfig) : _clientsConfig(clientsConfig) {}

 protected:
  const OrderParameters& Order(int orderId) const { return _clientsConfig->orderVariants.at(orderId); }
  const OrderStepParameters& CurrentStep(const OngoingOrder& order) const {
    return Order(order.OrderId).orderSteps.at(order.CurrentStepIdx);
  }

  engine::Ref<ClientsConfig> _clientsConfig;
};

// Gives the customer its next target, towards which it walks from the next frame on.
void SendClientTo(ecs::Entity client, ecs::Entity target);

// Hands the customer back to the schedulers.
void ClearClientTarget(ecs::Entity client);

}  // namespace npc
