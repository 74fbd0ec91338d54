/*
 * Turns each SetMovementTargetSignal into a MovementTarget during play, once the NPC has left its
 * line and given up its claim.
 */
#include "npc/movement_target.h"

namespace npc {

void SetMovementTarget::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [walker, navigation, signal, view] : _npc) {
    RemoveNpcFromWaitingLines(walker);
    // Has to come before the Set below, since the claim is found through the old MovementTarget.
    RemoveNpcFromStorageTargetingCounter(walker);
    if (signal.TargetEntity.IsAlive()) walker.Set(mechanic::MovementTarget{signal.TargetEntity});
  }
}

void SetMovementTarget::RemoveNpcFromWaitingLines(ecs::Entity npcEntity) const {
  for (auto [target, line] : _waitingLines) line.Line->Remove(npcEntity);
}

void SetMovementTarget::RemoveNpcFromStorageTargetingCounter(ecs::Entity npcEntity) {
  const auto* previous = npcEntity.Find<mechanic::MovementTarget>();
  if (previous == nullptr) return;
  auto* claims = previous->TargetEntity.Find<TargetedClients>();
  // The component goes with its last claim: a count of 2 becomes 1 and stays, 1 becomes 0 and is
  // removed.
  if (claims != nullptr && --claims->TargetedByClientsCount <= 0) previous->TargetEntity.Remove<TargetedClients>();
}

}  // namespace npc
