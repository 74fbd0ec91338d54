/*
 * Puts the stairs' five components into the content type registry; a new component has to be added
 * here as well.
 */
#include "game/stairs/types.h"

#include "engine/content/registry.h"
#include "game/stairs/depth.h"
#include "game/stairs/zones.h"

namespace game {

void RegisterStairsTypes(engine::TypeRegistry& types) {
  types.AddAll<DepthMeterComponent, ResourceDepthComponent>();
  types.AddAll<StairsClimbZoneComponent, StairsNavMeshLinkComponent, MinesVFXSpawnerComponent>();
}

}  // namespace game
