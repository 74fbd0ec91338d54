#include "npc/clients/clients_config.h"

#include <fmt/core.h>

#include "engine/content/check.h"
#include "engine/content/fields.h"

namespace npc {

void OrderStepParameters::Describe(engine::Fields& fields) {
  fields("requiredResourceTypeId", requiredResourceTypeId);
  fields("requiredResourceAmount", requiredResourceAmount);
  fields("rewardResourceTypeId", rewardResourceTypeId);
  fields("rewardResourceAmount", rewardResourceAmount);
}

void OrderParameters::Describe(engine::Fields& fields) {
  fields("orderSteps", orderSteps);
  fields("cashRegisterRewardResourceTypeId", cashRegisterRewardResourceTypeId);
  fields("cashRegisterRewardResourceAmount", cashRegisterRewardResourceAmount);
}

void ClientsConfig::Describe(engine::Fields& fields) {
  fields("orderVariants", orderVariants);
  fields("cashRegisterCashierPlaceRadius", cashRegisterCashierPlaceRadius);
  fields("retargetCooldownInSeconds", retargetCooldownInSeconds);
  fields("maxClientSpawnFromASingleSpawner", maxClientSpawnFromASingleSpawner);
  fields("clientSpawnLimitWithoutUpgrades", clientSpawnLimitWithoutUpgrades);
  fields("clientSpawnLimitWhenAppMinimized", clientSpawnLimitWhenAppMinimized);
  fields("minSpawnCooldown", minSpawnCooldown);
  fields("lowerSpawnCooldownWithoutUpgrades", lowerSpawnCooldownWithoutUpgrades);
  fields("upperSpawnCooldownWithoutUpgrades", upperSpawnCooldownWithoutUpgrades);
  fields("cooldownDecreasePerEveryEvenUpgrade", cooldownDecreasePerEveryEvenUpgrade);
}

void ClientsConfig::Validate(engine::ContentCheck& check) const {
  for (size_t id = 0; id < orderVariants.size(); ++id) {
    const std::vector<OrderStepParameters>& steps = orderVariants[id].orderSteps;
    check.Expect(!steps.empty(), *this, fmt::format("order {} has no steps", id));
    for (const OrderStepParameters& step : steps) {
      check.Expect(step.requiredResourceAmount > 0, *this,
                   fmt::format("a step of order {} asks for nothing, so it would never end", id));
    }
  }
}

}  // namespace npc
