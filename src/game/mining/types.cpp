/*
 * Hands the mining components to the content type registry in one call, together with a rule that
 * is run as a content check.
 */
#include "game/mining/types.h"

#include "engine/content/registry.h"
#include "game/mining/aggro.h"
#include "game/mining/drop_rule.h"
#include "game/mining/drops.h"
#include "game/mining/fragments.h"
#include "game/mining/minable.h"
#include "game/mining/miner.h"
#include "game/mining/respawn.h"

namespace game {

void RegisterMiningTypes(engine::TypeRegistry& types) {
  types.AddAll<MinerBaseStatsComponent, WeaponSwitcherComponent>();
  types.AddAll<MinableResourceComponent, HealthComponent, RequiredGatheringToolComponent>();
  types.AddAll<NavMeshObstacleComponent, VisualComponent, DestructionStagesComponent>();
  types.AddAll<ResourceDropComponent, MinableResourceRespawnComponent, SpawnBlockZoneComponent>();
  types.AddAll<BreakableResourceGroundComponent, BreakableGroundObstacleComponent>();
  // CheckDropRanges is a function and not a component, so it goes in as a rule instead of joining
  // the type lists above.
  types.AddRule(CheckDropRanges);
}

}  // namespace game
