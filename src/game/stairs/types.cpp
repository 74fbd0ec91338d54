#include "game/stairs/types.h"

#include "engine/content/registry.h"
#include "game/stairs/zones.h"

namespace game {

void RegisterStairsTypes(engine::TypeRegistry& types) {
  types.AddAll<StairsClimbZoneComponent, StairsNavMeshLinkComponent, MinesVFXSpawnerComponent>();
}

}  // namespace game
