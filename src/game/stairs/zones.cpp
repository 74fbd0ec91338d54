/*
 * Copies what a level says about its stairs on to entities, where the climbing systems read it as
 * StairsZone and StairsNavMeshLink. Validate ties each link to the zone on the same object, and
 * OpenTarget decides whether a neighbouring floor can be walked to. MinesUnlockParticles
 * separately answers a completed mines upgrade with particles at the spawners set to that level.
 */
#include "game/stairs/zones.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/navigation/link.h"
#include "frame/particles.h"
#include "game/states/ids.h"

namespace game {
namespace {

frame::ParticleType UnlockParticleOf(int minesLevel) {
  if (minesLevel == 2) return frame::ParticleType::UnlockMinesLvl2;
  if (minesLevel == 3) return frame::ParticleType::UnlockMinesLvl3;
  // Level 1 ends up here, and so does any level without an effect of its own, such as 4.
  return frame::ParticleType::UnlockMinesLvl1;
}

}  // namespace

engine::Ref<engine::SceneObject> StairsZone::OpenTarget(int direction) const {
  const engine::Ref<engine::SceneObject> target = direction > 0 ? AboveLevelTarget : BelowLevelTarget;
  // Direction 0 has picked BelowLevelTarget above, so it is turned down here. The null test has to
  // come before IsActive, because a zone at either end of the stairs may have no neighbour.
  if (direction == 0 || !target || !target->IsActive()) return {};
  return target;
}

void StairsClimbZoneComponent::Describe(engine::Fields& fields) {
  fields("aboveLevelTarget", aboveLevelTarget);
  fields("belowLevelTarget", belowLevelTarget);
  fields("zoneDepth", zoneDepth);
}

void StairsClimbZoneComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  // The entity gets the depth as it stands now; later changes to the component's number do not
  // reach it.
  entity.Set(StairsZone{aboveLevelTarget, belowLevelTarget, zoneDepth});
}

void StairsNavMeshLinkComponent::Describe(engine::Fields& fields) {
  fields("stairsTransform", stairsTransform);
  fields("isStairsTopLink", isStairsTopLink);
  fields("linkDepth", linkDepth);
}

void StairsNavMeshLinkComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(stairsTransform, *this, "stairsTransform");
  check.Expect(Owner().GetComponent<engine::NavMeshLink>() != nullptr, *this, "a stairs link needs a NavMeshLink");
  // The link tracker's filter asks for a link and a zone on one entity, so a link without a zone
  // would go unnoticed. Their depths are entered separately, and a link of depth 1 beside a zone
  // of depth 2 is reported.
  const auto* zone = Owner().GetComponent<StairsClimbZoneComponent>();
  check.Expect(zone != nullptr && zone->zoneDepth == linkDepth, *this, "a stairs link needs a zone of its own depth");
}

void StairsNavMeshLinkComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(StairsNavMeshLink{stairsTransform, isStairsTopLink, linkDepth});
}

void MinesVFXSpawnerComponent::Describe(engine::Fields& fields) {
  fields("spawnAtMinesLevelUpgrade", spawnAtMinesLevelUpgrade);
}

void MinesVFXSpawnerComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  // The spawner's own object marks the spot, so moving it in the level moves the effect.
  entity.Set(MinesVFXSpawner{spawnAtMinesLevelUpgrade, Owner()});
}

void MinesUnlockParticles::Run() {
  for (auto [signal, completed] : _signals) {
    // The signal is raised for other upgrades too, and their levels would otherwise match spawners
    // by chance.
    if (completed.UpgradeId != IdOf(UpgradeTypes::MinesUpgradeId)) continue;
    for (auto [entity, spawner] : _spawners) {
      // Levels must be equal: reaching 2 sets off each spawner set to 2, and those set to 1 or 3
      // stay quiet.
      if (spawner.SpawnAtMinesLevelUpgrade != completed.NewLevel) continue;
      frame::ShowParticleAt(GetWorld(), UnlockParticleOf(completed.NewLevel), *spawner.SpawnTransform);
    }
  }
}

}  // namespace game
