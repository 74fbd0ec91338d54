/*
 * Turns a miner's authored settings into the `MinerStats` on its entity, with the attack cooldown
 * taken from the shared resources config rather than from the miner itself.
 */
#include "game/mining/miner.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "game/states/ids.h"

namespace game {

void MinerBaseStatsComponent::Describe(engine::Fields& fields) {
  fields("attackDamage", attackDamage);
  fields("resourceCollectionFromGroundCooldown", resourceCollectionFromGroundCooldown);
  fields("firstGatherCooldown", firstGatherCooldown);
  fields("miningSpeedUpgradeType", miningSpeedUpgradeType);
  fields("resourcesConfig", resourcesConfig);
}

void MinerBaseStatsComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(resourcesConfig, *this, "resourcesConfig");
}

void MinerBaseStatsComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  // The upgrade type alone decides who counts as the player here. A miner with any other type, or
  // with none, gets the carrier's cooldown. The config is read in both cases, so it must be set.
  const bool isPlayer = miningSpeedUpgradeType == IdOf(UpgradeTypes::PlayerInteractionSpeedUpgradeId);
  entity.Set(MinerStats{
      .AttackDamage = attackDamage,
      .AttackCooldown =
          isPlayer ? resourcesConfig->basicPlayerAttackCooldown : resourcesConfig->basicCarrierAttackCooldown,
      .ResourceCollectionFromGroundCooldown = resourceCollectionFromGroundCooldown,
      .MiningSpeedUpgradeType = miningSpeedUpgradeType,
      .FirstGatherCooldown = firstGatherCooldown,
  });
}

}  // namespace game
