/*
 * Steers customers during play: on each run the system sorts them by what they are after, then
 * either sends them up to their target or puts them in its line. Customers with an order to gather
 * and customers bound for the register are taken nearest first, and the rest simply walk on. What
 * they share is kept as components: OccupiedForTaking on a zone names the one customer it serves,
 * and the line marks on a customer name its line and whether it heads it. TryStepUp takes a zone,
 * while Wait and Go give up the zones that no longer matter.
 */
#include "npc/clients/movement.h"

#include <algorithm>

#include "engine/navigation/agent.h"
#include "npc/clients/waiting_line.h"
#include "npc/movement_target.h"

namespace npc {
namespace {

constexpr float kTurnRate = 5;  // share of the remaining turn, per second

ecs::Entity TargetOf(ecs::Entity client) { return client.Get<mechanic::MovementTarget>().TargetEntity; }

// False also when the client itself holds the zone, so the customer being served passes this test
// again on the next run.
bool IsHeldByAnother(ecs::Entity zone, ecs::Entity client) {
  const auto* occupation = zone.Find<mechanic::OccupiedForTaking>();
  return occupation != nullptr && occupation->InteractorEntity != client;
}

// Matches by inventory id and not by entity, because a register knows its pile only through
// MoneyStorageId.
bool IsMoneyPileOfRegister(ecs::Entity pile, ecs::Entity zone) {
  const mechanic::InventoryComponent* inventory = mechanic::FindInventory(pile);
  const auto* reference = zone.Find<mechanic::ReferenceToMoneyStorage>();
  return zone.Has<mechanic::CashRegister>() && inventory != nullptr && reference != nullptr &&
         inventory->InventoryId() == reference->MoneyStorageId;
}

// Without a standing point of its own the target's position is used. The look direction worked out
// from it is then zero, and the customer isn't turned.
engine::Vec3 StandingPointAt(ecs::Entity target) {
  const auto* points = target.Find<mechanic::MovementTargetsForNPC>();
  const bool hasOwn = points != nullptr && points->ClientTargetTransform;
  return hasOwn ? points->ClientTargetTransform->Position() : frame::PositionOf(target);
}

}  // namespace

void MoveClientToTarget::Run() {
  if (_gameplay.IsEmpty()) return;
  // Comes before the loops, so that a register whose last customer is still paying is already held
  // when the next one tries to step up.
  KeepRegistersForThoseWhoPay();

  for (const auto& [client, distance] : SortGatherClientsByDistancesToTargets()) {
    const ecs::Entity stall = TargetOf(client);
    if (NotFirstInWaitingLineForThisTarget(client, stall) || !TryStepUp(stall, client)) Wait(stall, client);
  }
  // At the register the nearest is served, whatever its place in the line.
  for (const auto& [client, distance] : SortCashRegisterClientsByDistancesToTargets()) {
    const ecs::Entity till = TargetOf(client);
    if (!TryStepUp(till, client)) Wait(till, client);
  }
  // One that has its goods but waits for room in the stall's pile keeps to the stall's line, behind those who still
  // want to take from it, and leaves the stall free for them.
  for (auto [client, target, navigation] : _otherClients) {
    const ecs::Entity destination = target.TargetEntity;
    if (destination.IsAlive() && destination.Has<WaitingLine>()) {
      Wait(destination, client);
    } else {
      Go(destination, client);
    }
  }
}

const std::vector<ClientDistance>& MoveClientToTarget::SortGatherClientsByDistancesToTargets() {
  return NearestFirst(_clientsGatherStep);
}

const std::vector<ClientDistance>& MoveClientToTarget::SortCashRegisterClientsByDistancesToTargets() {
  return NearestFirst(_clientsAimedAtCashRegister);
}

// All callers share one list, so a result must be used up before the next call clears it. The sort
// is stable: customers at equal distances keep the filter's order.
const std::vector<ClientDistance>& MoveClientToTarget::NearestFirst(const ecs::FilterBase& clients) {
  _clientsSortedByDistance.clear();
  for (const ecs::Entity client : clients.Entities()) {
    const ecs::Entity target = TargetOf(client);
    // Must precede the distance, which reads the target's position.
    if (!target.IsAlive()) continue;
    const engine::Vec3 position = client.Get<mechanic::Navigation>().Agent->Owner().Position();
    _clientsSortedByDistance.push_back({client, glm::distance(position, frame::PositionOf(target))});
  }
  std::stable_sort(_clientsSortedByDistance.begin(), _clientsSortedByDistance.end(),
                   [](const ClientDistance& a, const ClientDistance& b) { return a.Distance < b.Distance; });
  return _clientsSortedByDistance;
}

bool MoveClientToTarget::IsResourceAvailable(ecs::Entity target, ecs::Entity client) const {
  if (!target.IsAlive() || target.Has<mechanic::LockedTag>()) return false;
  // A register is answered for before any order is looked up, since customers come to it after
  // their order is complete.
  if (const auto* till = target.Find<mechanic::CashRegister>()) return till->HasCashier;

  // In the frame in which it is sent to the register, a customer has no order left but still has its old target.
  const auto* order = client.Find<OngoingOrder>();
  const mechanic::InventoryComponent* stock = mechanic::FindInventory(target);
  if (order == nullptr || stock == nullptr) return false;
  const OrderStepParameters& step = CurrentStep(*order);
  // Only the missing part has to be in stock: with 5 required and 2 in hand, 3 are enough. A
  // customer served bit by bit thus isn't turned away for units it already has.
  const int held = mechanic::InventoryOf(client).ResourceAmountOfType(step.requiredResourceTypeId);
  return stock->Has(step.requiredResourceTypeId, step.requiredResourceAmount - held);
}

// Only a customer marked for this very line can be held back. One with no mark, or with a mark for
// another line, tries the stall first and joins the line if that fails.
bool MoveClientToTarget::NotFirstInWaitingLineForThisTarget(ecs::Entity client, ecs::Entity target) {
  const auto* queued = client.Find<mechanic::IsInWaitingLine>();
  return queued != nullptr && queued->LineEntity == target && !client.Has<FirstInWaitingLineTag>();
}

// Both tests come before any change, so a false result leaves the customer's marks and zones as
// they were and the caller can still make it wait.
bool MoveClientToTarget::TryStepUp(ecs::Entity target, ecs::Entity client) const {
  if (IsHeldByAnother(target, client) || !IsResourceAvailable(target, client)) return false;
  Go(target, client);
  TryOccupyTargetByClient(target, client);
  return true;
}

// The empty keep matches no zone, so a customer who has to wait doesn't go on blocking the stall
// that it was served at.
void MoveClientToTarget::Wait(ecs::Entity target, ecs::Entity client) const {
  RemoveOccupationOfOtherZonesByClient(/*keep=*/{}, client);
  MoveClientInWaitingLine(target, client, *client.Get<mechanic::Navigation>().Agent);
}

void MoveClientToTarget::Go(ecs::Entity target, ecs::Entity client) const {
  RemoveClientFromWaitingLine(target, client);
  RemoveOccupationOfOtherZonesByClient(target, client);
  // The line marks and the zones are given up even if the target is gone; only the walk needs a
  // living one.
  if (target.IsAlive()) MoveClientToTargetPosition(client.Get<mechanic::Navigation>(), target);
}

void MoveClientToTarget::MoveClientToTargetPosition(const mechanic::Navigation& navigation, ecs::Entity target) const {
  engine::NavMeshAgent& agent = *navigation.Agent;
  if (!agent.IsOnNavMesh()) return;
  const engine::Vec3 destination = StandingPointAt(target);
  // Set again on each call, because standing in a line leaves it at 0.
  agent.stoppingDistance = navigation.StoppingDistance;
  agent.SetDestination(destination);
  // The look runs from the standing point to the target, not from where the agent happens to be,
  // so small errors in stopping don't change the facing.
  if (CanRotate(agent)) RotateToTargetLook(agent, frame::PositionOf(target) - destination);
}

void MoveClientToTarget::MoveClientInWaitingLine(ecs::Entity target, ecs::Entity client,
                                                 engine::NavMeshAgent& agent) const {
  const auto* waitingLine = target.Find<WaitingLine>();
  // At a target without a line the customer gets no new destination and keeps the one it had.
  if (waitingLine == nullptr) return;
  WaitingLineComponent& line = *waitingLine->Line;
  line.AddToLine(client);
  client.Set(mechanic::IsInWaitingLine{target});
  // The place is read anew on each run of waiting. When the head of the line leaves, the next
  // customer gets the tag here and can step up on the following run.
  if (line.GetIndexInLine(client) == 0) {
    // Called for its effect: Get adds the tag if it is missing. Where absence matters, as in
    // NotFirstInWaitingLineForThisTarget, Find or Has is used instead.
    client.Get<FirstInWaitingLineTag>();
  } else {
    client.Remove<FirstInWaitingLineTag>();
  }

  if (!agent.IsOnNavMesh()) return;
  // Places in a line are exact; with the usual stopping distance customers would halt short of
  // them.
  agent.stoppingDistance = 0;
  agent.SetDestination(line.GetPositionInLine(client));
  if (CanRotate(agent)) RotateToTargetLook(agent, line.GetTargetRotation());
}

// The marks may be from another target's line, and no zone would serve a customer who kept them.
void MoveClientToTarget::RemoveClientFromWaitingLine(ecs::Entity target, ecs::Entity client) {
  if (const auto* line = target.Find<WaitingLine>()) line->Line->Remove(client);
  client.Remove<mechanic::IsInWaitingLine>();
  client.Remove<FirstInWaitingLineTag>();
}

// The register stays a customer's until it has put its money down, although the zone lets go of it once it is served.
void MoveClientToTarget::KeepRegistersForThoseWhoPay() const {
  for (auto [client, payment, target] : _payingClients) {
    for (const ecs::Entity till : _cashRegisters.Entities()) {
      if (IsMoneyPileOfRegister(target.TargetEntity, till)) TryOccupyTargetByClient(till, client);
    }
  }
}

// Never replaces a holder, not even by the same client. A zone that can't be occupied gets no
// mark, so IsHeldByAnother turns nobody away from it.
void MoveClientToTarget::TryOccupyTargetByClient(ecs::Entity target, ecs::Entity client) {
  const auto* zone = target.Find<mechanic::InteractiveZone>();
  if (zone == nullptr || !zone->CanBeOccupied || target.Has<mechanic::OccupiedForTaking>()) return;
  target.Set(mechanic::OccupiedForTaking{client});
}

void MoveClientToTarget::RemoveOccupationOfOtherZonesByClient(ecs::Entity keep, ecs::Entity client) const {
  for (auto [entity, zone, occupation] : _occupiedZones) {
    // A customer on its way to a register's money pile keeps that register as well as the pile: it
    // still has to pay there, and nobody else may step up meanwhile.
    if (occupation.InteractorEntity != client || entity == keep || IsMoneyPileOfRegister(keep, entity)) continue;
    entity.Remove<mechanic::OccupiedForTaking>();
  }
}

// Both tests are needed: a customer who has just set off is slow but far away, and one still
// arriving is near but fast.
bool MoveClientToTarget::CanRotate(const engine::NavMeshAgent& agent) {
  return glm::length(agent.Velocity()) < MininimumAgentVelocityToRotate &&
         agent.RemainingDistance() < MinimumDistanceToTargetToRotate;
}

void MoveClientToTarget::RotateToTargetLook(const engine::NavMeshAgent& agent, engine::Vec3 direction) const {
  // Height is dropped, so a customer never tilts towards a higher or lower target.
  const engine::Vec3 look = engine::Normalized(engine::Flat(direction));
  if (look == engine::kZero) return;
  engine::SceneObject& figure = agent.Owner();
  const engine::Quat heading = engine::LookRotation(engine::Flat(figure.Forward()));
  // Turns by a share of what is left, so the turn slows towards its end: at 0.02 s a frame the
  // share is 0.1, or 9 of the last 90 degrees. From 0.2 s upwards the clamp makes it the whole
  // turn and prevents overshooting.
  figure.SetRotation(engine::Slerp(heading, engine::LookRotation(look), engine::Clamp01(_time->DeltaTime * kTurnRate)));
}

}  // namespace npc
