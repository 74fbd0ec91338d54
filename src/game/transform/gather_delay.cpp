/*
 * Gives a player who arrives at an output a CollectionCooldown, then keeps zones from activating
 * for that player while it lasts. The tag on the player tells a new arrival from a visit already
 * under way. The cooldown should be set before the check runs, or the pass of arrival goes
 * unblocked.
 */
#include "game/transform/gather_delay.h"

#include "mechanic/zones/conditions.h"

namespace game {

void GatherFirstResourceFromTransformerDelayProcessing::Run() {
  for (const ecs::Entity player : _players.Entities()) {
    bool isClose = false;
    ForEachOutput([&](ecs::Entity /*zone*/, const mechanic::CurrentlyInteractingList& inside) {
      isClose = isClose || inside.Contains(player);
    });

    if (!isClose) {
      // Clears the mark so that the next visit waits again. Players with a running cooldown are
      // not looked at here, so theirs stays until it ends.
      player.Remove<GatherableTransformerResourcesAreCloseTag>();
    } else if (!player.Has<GatherableTransformerResourcesAreCloseTag>()) {
      player.Get<GatherableTransformerResourcesAreCloseTag>();
      player.Set(CollectionCooldown{player.Get<MinerStats>().FirstGatherCooldown});
    }
  }
}

void CheckPlayerAbilityToGatherFromTransformer::Run() {
  ForEachOutput([](ecs::Entity zone, const mechanic::CurrentlyInteractingList& inside) {
    for (const ecs::Entity interactor : inside.Interactors) {
      if (interactor.Has<mechanic::PlayerInteractorTag>() && interactor.Has<CollectionCooldown>()) {
        mechanic::CheckInteractionStartConditions::BlockActivationForInteractor(zone, interactor);
      }
    }
  });
}

}  // namespace game
