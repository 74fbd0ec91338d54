/*
 * Pays out money for what has landed in a grinder and shows its destruction. The landed types are
 * turned into a number of money units through the config, and each unit is ordered from the
 * grinder's inventory to the money storage. Validate checks beforehand that every type the grinder
 * accepts has a reward.
 */
#include "game/transform/grinder.h"

#include <algorithm>
#include <string>

#include "engine/content/check.h"
#include "engine/core/find.h"
#include "frame/particles.h"
#include "mechanic/transfer/transfer.h"

namespace game {
namespace {

// Null if the config has no entry for the type.
const mechanic::GrinderRewardPerResource* FindReward(const mechanic::ResourcesConfig& config, int resourceTypeId) {
  return engine::FindBy(config.grinderMoneyUnitsPerGarbageUnit, &mechanic::GrinderRewardPerResource::resourceTypeId,
                        resourceTypeId);
}

// Each entry pays, so a type listed twice pays twice: two entries worth 3 and one worth 5 give 11.
// A type without a reward, or with a negative count, adds nothing.
int MoneyUnitsFor(const mechanic::ResourcesConfig& config, const mechanic::ResourceChanges& landed) {
  int units = 0;
  for (const int type : landed.ResourceTypeIds) {
    if (const auto* reward = FindReward(config, type)) units += std::max(reward->moneyRewardPackagesCount, 0);
  }
  return units;
}

}  // namespace

void GrinderComponent::Validate(engine::ContentCheck& check) const {
  const auto* inventory = Owner().GetComponentInChildren<mechanic::InventoryComponent>();
  // Stops here on failure, because the loop below reads both the inventory and its config.
  if (!check.Expect(inventory != nullptr && inventory->resourcesConfig, *this, "a grinder needs an inventory")) return;
  for (const int type : inventory->resourceTypeIdsOfWhatInventoryCanStore) {
    check.Expect(FindReward(*inventory->resourcesConfig, type) != nullptr, *this,
                 "resource " + std::to_string(type) + " has no grinder reward");
  }
}

// The reward is counted in the frame in which the giver loses what it ground, so that the two reach the save together.
void GrinderSpawnRewardMoney::Run() {
  for (auto [grinder, inventory, landed] : _grinders) {
    const int units = MoneyUnitsFor(*_config, landed);
    for (const ecs::Entity storage : _moneyStorages.Entities()) {
      for (int unit = 0; unit < units; ++unit) {
        mechanic::OrderUnit(GetWorld(), mechanic::ResourcesConfig::MoneyResourceTypeId,
                            inventory.InventoryComponent->Owner(), storage);
      }
    }
  }
}

void GrinderDestroyParticle::Run() {
  for (auto [grinder, inventory, destroyed] : _grinders) {
    // One burst for each matching grinder in a pass, however many units were ground.
    frame::ShowParticleAt(GetWorld(), frame::ParticleType::DestroyResource, inventory.InventoryComponent->Owner());
  }
}

}  // namespace game
