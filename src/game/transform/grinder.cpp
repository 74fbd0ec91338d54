#include "game/transform/grinder.h"

#include <algorithm>
#include <string>

#include "engine/content/check.h"
#include "engine/core/find.h"
#include "frame/particles.h"
#include "mechanic/transfer/transfer.h"

namespace game {
namespace {

const mechanic::GrinderRewardPerResource* FindReward(const mechanic::ResourcesConfig& config, int resourceTypeId) {
  return engine::FindBy(config.grinderMoneyUnitsPerGarbageUnit, &mechanic::GrinderRewardPerResource::resourceTypeId,
                        resourceTypeId);
}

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
  if (!check.Expect(inventory != nullptr && inventory->resourcesConfig, *this, "a grinder needs an inventory")) return;
  for (const int type : inventory->resourceTypeIdsOfWhatInventoryCanStore) {
    check.Expect(FindReward(*inventory->resourcesConfig, type) != nullptr, *this,
                 "resource " + std::to_string(type) + " has no grinder reward");
  }
}

// The reward is counted in the frame in which the giver loses what it ground, so that the two reach the save together.
void GrinderSpawnRewardMoney::Run() {
  constexpr int kMoney = mechanic::ResourcesConfig::MoneyResourceTypeId;
  for (auto [grinder, inventory, landed] : _grinders) {
    const int units = MoneyUnitsFor(*_config, landed);
    if (units == 0) continue;
    const int amountInOneUnit = _config->GetResourceParameters(kMoney).resourceAmountInOneUnit;
    for (auto [storage, holding] : _moneyStorages) {
      const mechanic::SpawnResource request{.ResourceTypeId = kMoney,
                                            .SpawnPosition = inventory.InventoryComponent->Owner(),
                                            .TargetEntity = storage,
                                            .IsCounted = true};
      for (int unit = 0; unit < units; ++unit) {
        holding.InventoryComponent->AddResource(kMoney, amountInOneUnit);
        GetWorld().NewEntity(request);
      }
    }
  }
}

void GrinderDestroyParticle::Run() {
  for (auto [grinder, inventory, destroyed] : _grinders) {
    frame::ShowParticleAt(GetWorld(), frame::ParticleType::DestroyResource, inventory.InventoryComponent->Owner());
  }
}

}  // namespace game
