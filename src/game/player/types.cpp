#include "game/player/types.h"

#include "engine/content/registry.h"
#include "game/player/animator.h"
#include "game/states/game_config.h"
#include "mechanic/zones/navigation.h"

namespace game {

void RegisterPlayerTypes(engine::TypeRegistry& types) {
  types.AddAll<PlayerAnimatorComponent, GameConfig, DisableIfNotDebugBuild>();
  types.AddAll<mechanic::NavigationConfig, mechanic::NavigationComponent, mechanic::MovementTargetsForNPCComponent,
               mechanic::NavMeshBakerComponent>();
}

}  // namespace game
