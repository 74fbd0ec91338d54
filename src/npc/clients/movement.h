// Steering the customers. One steps up to a stall or to the register, and holds it, when it can be served there and
// nobody is ahead of it; until then it stands in that target's line.
#pragma once

#include <vector>

#include "frame/time_service.h"
#include "mechanic/zones/navigation.h"
#include "npc/clients/client.h"
#include "shell/states/game_state.h"

namespace npc {

struct ClientDistance {
  ecs::Entity Client;
  float Distance = 0;  // to its target, in a straight line
};

class MoveClientToTarget final : public ClientsSystem {
 public:
  using ClientsSystem::ClientsSystem;

  void Run() override;

 private:
  // A customer turns to face its target or its line once it is slower than this, and nearer to its place.
  static constexpr float MininimumAgentVelocityToRotate = 0.5F;
  static constexpr float MinimumDistanceToTargetToRotate = 1;

  // Each leaves out those whose target is gone, and its list lasts until the next call.
  const std::vector<ClientDistance>& SortGatherClientsByDistancesToTargets();
  const std::vector<ClientDistance>& SortCashRegisterClientsByDistancesToTargets();
  const std::vector<ClientDistance>& NearestFirst(const ecs::FilterBase& clients);

  bool IsResourceAvailable(ecs::Entity target, ecs::Entity client) const;
  static bool NotFirstInWaitingLineForThisTarget(ecs::Entity client, ecs::Entity target);

  bool TryStepUp(ecs::Entity target, ecs::Entity client) const;
  void Wait(ecs::Entity target, ecs::Entity client) const;
  void Go(ecs::Entity target, ecs::Entity client) const;
  void MoveClientToTargetPosition(const mechanic::Navigation& navigation, ecs::Entity target) const;
  void MoveClientInWaitingLine(ecs::Entity target, ecs::Entity client, engine::NavMeshAgent& agent) const;
  static void RemoveClientFromWaitingLine(ecs::Entity target, ecs::Entity client);

  void KeepRegistersForThoseWhoPay() const;
  static void TryOccupyTargetByClient(ecs::Entity target, ecs::Entity client);
  void RemoveOccupationOfOtherZonesByClient(ecs::Entity keep, ecs::Entity client) const;

  static bool CanRotate(const engine::NavMeshAgent& agent);
  void RotateToTargetLook(const engine::NavMeshAgent& agent, engine::Vec3 direction) const;

  ecs::Filter<ClientTag, OngoingOrder, mechanic::ClientHasResourceGatherTarget, mechanic::MovementTarget,
              mechanic::Navigation, mechanic::ResourceInventory>
      _clientsGatherStep{this};
  ecs::Filter<ClientTag, mechanic::ClientHasCashRegisterTargetTag, mechanic::MovementTarget, mechanic::Navigation>
      _clientsAimedAtCashRegister{this};
  ecs::Filter<ClientTag, mechanic::MovementTarget, mechanic::Navigation>::Without<
      mechanic::ClientHasResourceGatherTarget, mechanic::ClientHasCashRegisterTargetTag>
      _otherClients{this};
  ecs::Filter<VisitedCashierTag, mechanic::ClientHasRewardTarget, mechanic::MovementTarget> _payingClients{this};
  ecs::Filter<mechanic::CashRegister> _cashRegisters{this};
  ecs::Filter<mechanic::InteractiveZone, mechanic::OccupiedForTaking> _occupiedZones{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
  ecs::Service<frame::TimeService> _time{this};
  std::vector<ClientDistance> _clientsSortedByDistance;
};

}  // namespace npc
