#include "game/player/types.h"

#include "engine/content/registry.h"
#include "game/player/animator.h"
#include "game/states/game_config.h"

namespace game {

void RegisterPlayerTypes(engine::TypeRegistry& types) {
  types.AddAll<PlayerAnimatorComponent, GameConfig, DisableIfNotDebugBuild>();
}

}  // namespace game
