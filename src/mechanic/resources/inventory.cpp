/*
 * Keeps a holder's resources as counters by type beside a running total, and decides what may
 * still be let in. EntityInit puts the component on its entity and, unless it is a carrier, gives
 * it an id and tags it for loading. HasSpaceFor answers whether a gain would fit; AddResource
 * books a gain or a loss without asking, and leaves signals on the entity. LoadResources swaps in
 * the stored counters and rebuilds the total from them, so code that touches one must also touch
 * the other.
 */
#include "mechanic/resources/inventory.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/content/check.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "mechanic/resources/inventory_settings.h"
#include "mechanic/resources/storage_roles.h"
#include "mechanic/resources/unit.h"
#include "mechanic/saveload/save_loader.h"
#include "mechanic/saveload/save_records.h"
#include "mechanic/upgrades/upgrades_data.h"
#include "mechanic/zones/interactors.h"

namespace mechanic {
namespace {

// Loaded amounts can be anything, so sums are made in 64 bits and held within 0 and the limit.
int BoundedSum(int64_t a, int64_t b, int limit = kUnlimited) {
  // With a limit of 10, 8 + 5 gives 10, and 3 - 5 gives 0. kUnlimited is -1 and has to be swapped
  // for the largest int first, or the sum would come out as 0.
  const int64_t most = limit == kUnlimited ? std::numeric_limits<int>::max() : limit;
  return static_cast<int>(std::max<int64_t>(0, std::min(a + b, most)));
}

}  // namespace

void ResourceLimit::Describe(engine::Fields& fields) {
  fields("resourceTypeId", resourceTypeId);
  fields("maxAmount", maxAmount);
}

void InventoryComponent::Describe(engine::Fields& fields) {
  fields("useFixedId", useFixedId);
  fields("isCarrier", isCarrier);
  fields("fixedInventoryId", fixedInventoryId);
  fields("idGenerationPrefix", idGenerationPrefix);
  fields("resourceTypeIdsOfWhatInventoryCanStore", resourceTypeIdsOfWhatInventoryCanStore);
  fields("MaxInventoryCapacityWithoutUpgrades", MaxInventoryCapacityWithoutUpgrades);
  fields("resourceStorageLimitsByTypes", resourceStorageLimitsByTypes);
  fields("resourcesConfig", resourcesConfig);
  fields("shouldSaveInventory", shouldSaveInventory);
  fields("inventoryUpgradeTypeId", inventoryUpgradeTypeId);
}

void InventoryComponent::Validate(engine::ContentCheck& check) const {
  if (!check.ExpectSet(resourcesConfig, *this, "resourcesConfig")) return;
  for (const int type : resourceTypeIdsOfWhatInventoryCanStore) ExpectResource(check, *this, resourcesConfig, type);
  // A generated id differs from run to run and a carrier has none, so neither could find its saved
  // counters again.
  check.Expect(!shouldSaveInventory || (!isCarrier && useFixedId && !fixedInventoryId.empty()), *this,
               "only an inventory with a fixed id can be saved");
}

void InventoryComponent::Construct(engine::Ref<ResourcesConfig> config, std::vector<int> whatInventoryCanStore) {
  resourcesConfig = config;
  resourceTypeIdsOfWhatInventoryCanStore = std::move(whatInventoryCanStore);
}

void InventoryComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  if (!Owner().IsActiveSelf()) return;
  // Set before the id is made, because GenerateId reaches the world through it.
  _entity = entity;
  InventorySettingsSetter::FillIfUnset(MaxInventoryCapacityWithoutUpgrades, Owner());
  entity.Set(ResourceInventory{*this});
  if (isCarrier) return;
  _inventoryId = useFixedId ? fixedInventoryId : GenerateId();
  entity.Get<LoadInventoryTag>();
}

std::string InventoryComponent::GenerateId() const {
  const int number = IdleGameSaveLoader::GetFreeInventoryIdByPrefix(idGenerationPrefix);
  // The number is taken at once, so that the next inventory with this prefix gets another one.
  IdleGameSaveLoader::OccupyInventoryIdByPrefix(idGenerationPrefix, number);
  if (SaveLoadIsEnabled()) _entity.GetWorld().NewEntity(SaveIdleGameTag{});
  return SavePaths::InventoryIdKey(idGenerationPrefix) + std::to_string(number);
}

int InventoryComponent::GetMaxCapacityWithUpgrades() const {
  // Until EntityInit has filled the size in, it counts as no room at all.
  if (!MaxInventoryCapacityWithoutUpgrades) return 0;
  const int base = *MaxInventoryCapacityWithoutUpgrades;
  // Unlimited is returned as it stands: an upgrade value of 5 added to -1 would turn it into a
  // capacity of 4.
  if (base == kUnlimited || inventoryUpgradeTypeId < 0) return base;
  return base + UpgradesData::GetUpgradeValue(inventoryUpgradeTypeId);
}

bool InventoryComponent::HasSpaceFor(int resourceTypeId, int amount) const {
  const bool goesToWallet =
      resourcesConfig->GetResourceParameters(resourceTypeId).isMoney && _entity.Has<PlayerInteractorTag>();
  // Money bound for the wallet skips only the capacity; its type must still be storable and within
  // its own limit.
  return (goesToWallet || HasFreeSpace(amount)) && HasSkillToGather(resourceTypeId) &&
         FitsTypeLimit(resourceTypeId, amount);
}

bool InventoryComponent::HasFreeSpace(int amount) const {
  const int capacity = GetMaxCapacityWithUpgrades();
  // With a capacity of 10 and 8 held, 2 more fit and 3 do not. The 64-bit sum keeps a huge amount
  // from wrapping to a negative number and passing.
  return capacity == kUnlimited || capacity >= int64_t{_currentResourceCount} + amount;
}

// An empty list admits nothing.
bool InventoryComponent::HasSkillToGather(int resourceId) const {
  const std::vector<int>& types = resourceTypeIdsOfWhatInventoryCanStore;
  return std::find(types.begin(), types.end(), resourceId) != types.end();
}

bool InventoryComponent::FitsTypeLimit(int resourceTypeId, int amount) const {
  const auto* limit = engine::FindBy(resourceStorageLimitsByTypes, &ResourceLimit::resourceTypeId, resourceTypeId);
  // A type without an entry has no limit. kUnlimited has no special meaning in maxAmount: -1 would
  // refuse even an amount of 0.
  return limit == nullptr || limit->maxAmount >= int64_t{ResourceAmountOfType(resourceTypeId)} + amount;
}

// Nothing is refused here, so the room has to be tested beforehand. The signals carry the amount
// asked for, not the change made: taking 5 from a counter of 3 leaves 0 and reports -5.
void InventoryComponent::AddResource(int resourceTypeId, int resourceAmount) {
  _resourceCountersInInventory.Set(resourceTypeId, BoundedSum(ResourceAmountOfType(resourceTypeId), resourceAmount));
  _currentResourceCount = BoundedSum(_currentResourceCount, resourceAmount, GetMaxCapacityWithUpgrades());
  // A zero amount still writes the counter, but raises no signal.
  if (resourceAmount == 0) return;
  if (resourceAmount > 0) {
    _entity.Get<CollectedResourceSignal>().Append(resourceTypeId, resourceAmount);
  } else {
    _entity.Get<LostResourceSignal>().Append(resourceTypeId, resourceAmount);
  }
  _entity.Get<InventoryUpdateSignal>();
}

// A type without a counter fails even for an amount of 0.
bool InventoryComponent::Has(int resourceTypeId, int amount) const {
  return _resourceCountersInInventory.ContainsKey(resourceTypeId) && ResourceAmountOfType(resourceTypeId) >= amount;
}

void InventoryComponent::SaveResources() const {
  if (isCarrier || _entity.Has<ClientZoneInteractorTag>() || _entity.Has<GarbageCollectorTag>()) return;
  if (!SaveLoadIsEnabled()) return;
  IdleGameSaveLoader::SetInventory(_inventoryId, _resourceCountersInInventory);
  _entity.GetWorld().NewEntity(SaveIdleGameTag{});
}

void InventoryComponent::LoadResources() {
  if (!SaveLoadIsEnabled()) return;
  _resourceCountersInInventory = IdleGameSaveLoader::GetInventory(_inventoryId);
  // The stored counters replace the old ones, so the total starts again from 0. It is summed
  // without the capacity: a save that holds more than now fits is counted in full, and
  // HasFreeSpace then refuses more.
  _currentResourceCount = 0;
  for (const auto& [type, amount] : _resourceCountersInInventory) {
    _currentResourceCount = BoundedSum(_currentResourceCount, amount);
  }
  // Loading bypasses AddResource and so raises no CollectedResourceSignal; the units are asked for
  // by this tag instead.
  if (!_resourceCountersInInventory.items.empty()) _entity.Get<RespawnLoadedResourcesTag>();
  _entity.Get<InventoryUpdateSignal>();
}

int ResourceChanges::AmountOf(int resourceTypeId) const {
  int amount = 0;
  for (size_t i = 0; i < ResourceTypeIds.size(); ++i) {
    // Entries of (2, 3), (5, 1) and (2, 4) give 7 for type 2. Append keeps both lists equally
    // long, which the shared index relies on.
    if (ResourceTypeIds[i] == resourceTypeId) amount += ResourceAmounts[i];
  }
  return amount;
}

InventoryComponent* FindInventory(ecs::Entity holder) {
  const auto* inventory = holder.Find<ResourceInventory>();
  return inventory != nullptr ? inventory->InventoryComponent.Get() : nullptr;
}

InventoryComponent& InventoryOf(ecs::Entity holder) {
  InventoryComponent* inventory = FindInventory(holder);
  if (inventory == nullptr) engine::Fail("{} has no inventory", frame::ObjectOf(holder).Path());
  return *inventory;
}

ecs::Entity FindHolder(const ecs::FilterBase& holders, std::string_view inventoryId) {
  for (const ecs::Entity holder : holders.Entities()) {
    // The holders passed in must have inventories, since InventoryOf throws on one without.
    if (InventoryOf(holder).InventoryId() == inventoryId) return holder;
  }
  return {};
}

}  // namespace mechanic
