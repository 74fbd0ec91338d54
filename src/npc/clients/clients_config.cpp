/*
 * Names the fields of the customers' settings for the content loader and checks that each order
 * can be completed. The check walks an order's steps in sequence, because goods from an earlier
 * step stay in the customer's basket and can affect a later one.
 */
#include "npc/clients/clients_config.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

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
    // The largest amount asked for so far in this order, by resource type. It starts afresh for
    // each order, as each customer carries out one order.
    std::map<int, int> held;
    for (const OrderStepParameters& step : steps) {
      // The gather scheduler passes over a step with amount 0, so the customer would never be
      // given a stall.
      check.Expect(step.requiredResourceAmount > 0, *this,
                   fmt::format("a step of order {} asks for nothing, so it would never end", id));

      // With the goods in hand the customer visits no stall, and so finds no pile to pay into.
      int& amount = held[step.requiredResourceTypeId];
      // After a step for 3 units, a paying step for 2 of the same type is refused, since the
      // basket already holds 3. One for 5 passes, because 2 are still to be fetched.
      check.Expect(step.rewardResourceAmount <= 0 || amount == 0 || step.requiredResourceAmount > amount, *this,
                   fmt::format("a step of order {} pays for goods that an earlier step has brought", id));
      // The maximum and not the sum: a step ends when the total held reaches its amount, so steps
      // for 3 and then 5 need 5 units, not 8.
      amount = std::max(amount, step.requiredResourceAmount);
    }
  }
}

}  // namespace npc
