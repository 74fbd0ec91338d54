// What the player and the carriers bring to mining: their strength, their pace, and the pause between two pick-ups.
#pragma once

#include "frame/time_service.h"
#include "frame/view.h"
#include "mechanic/resources/resources_config.h"
#include "mechanic/upgrades/upgrades_data.h"

namespace game {

// Times are seconds, before upgrades.
struct MinerStats {
  int AttackDamage = 0;
  float AttackCooldown = 0;
  float ResourceCollectionFromGroundCooldown = 0;
  int MiningSpeedUpgradeType = mechanic::kNoUpgrade;
  float FirstGatherCooldown = 0;  // from coming within reach to the first pick-up
};

class MinerBaseStatsComponent final : public frame::ViewComponent {
 public:
  int attackDamage = 0;
  float resourceCollectionFromGroundCooldown = 0;
  float firstGatherCooldown = 0;
  int miningSpeedUpgradeType = mechanic::kNoUpgrade;  // the player's upgrade also selects the player's attack cooldown
  engine::Ref<mechanic::ResourcesConfig> resourcesConfig;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

// Holds back picking up from the ground, and the player's taking from a machine too.
struct CollectionCooldown {
  float RemainingTime = 0;
};

class CollectionCooldownProcessing final : public frame::CountdownSystem<CollectionCooldown> {};

}  // namespace game
