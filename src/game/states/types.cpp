/*
 * Hands the game-wide content types to the registry that the caller passes in.
 */
#include "game/states/types.h"

#include "engine/content/registry.h"
#include "game/states/game_config.h"

namespace game {

void RegisterStateTypes(engine::TypeRegistry& types) { types.AddAll<GameConfig, DisableIfNotDebugBuild>(); }

}  // namespace game
