// What customers order and how often they come: content/config/ClientsConfig.yaml.
#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace npc {

// Take so many units at a stall, then leave so many in its money pile.
struct OrderStepParameters {
  int requiredResourceTypeId = 0;
  int requiredResourceAmount = 0;
  int rewardResourceTypeId = 0;
  int rewardResourceAmount = 0;  // with 0 the step ends at the stall

  void Describe(engine::Fields& fields);
};

struct OrderParameters {
  std::vector<OrderStepParameters> orderSteps;
  int cashRegisterRewardResourceTypeId = 0;
  int cashRegisterRewardResourceAmount = 0;  // units

  void Describe(engine::Fields& fields);
};

// Times are seconds and distances metres.
class ClientsConfig final : public engine::Asset {
 public:
  std::vector<OrderParameters> orderVariants;  // an order's id is its index
  float cashRegisterCashierPlaceRadius = 0;
  float retargetCooldownInSeconds = 15;

  int maxClientSpawnFromASingleSpawner = 0;
  int clientSpawnLimitWithoutUpgrades = 0;
  int clientSpawnLimitWhenAppMinimized = 0;

  float minSpawnCooldown = 0;
  float lowerSpawnCooldownWithoutUpgrades = 0;
  float upperSpawnCooldownWithoutUpgrades = 0;
  float cooldownDecreasePerEveryEvenUpgrade = 0;  // unlocked zones count as upgrades

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
};

}  // namespace npc
