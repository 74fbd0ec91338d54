/*
 * Registers the player's animator component with the content type registry.
 */
#include "game/player/types.h"

#include "engine/content/registry.h"
#include "game/player/animator.h"

namespace game {

void RegisterPlayerTypes(engine::TypeRegistry& types) { types.AddAll<PlayerAnimatorComponent>(); }

}  // namespace game
