// What a holder has, as amounts by type. The counters are the authority; the units in its stack only show them, and
// whoever moves a resource changes both together.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ecs/ecs.h"
#include "frame/view.h"
#include "mechanic/resources/resources_config.h"
#include "mechanic/saveload/serializable_dictionary.h"

namespace mechanic {

inline constexpr int kUnlimited = -1;  // as a capacity or a height

struct ResourceLimit {
  int resourceTypeId = 0;
  int maxAmount = 0;

  void Describe(engine::Fields& fields);
};

class InventoryComponent final : public frame::ViewComponent {
 public:
  bool useFixedId = true;  // else an id is generated, and is a new one in every run
  bool isCarrier = false;  // has no id and is never loaded or saved
  std::string fixedInventoryId;
  std::string idGenerationPrefix;
  std::vector<int> resourceTypeIdsOfWhatInventoryCanStore;  // in the order in which they are put and taken
  std::optional<int> MaxInventoryCapacityWithoutUpgrades;   // unset: from the InventorySettingsSetter, or unlimited
  std::vector<ResourceLimit> resourceStorageLimitsByTypes;
  engine::Ref<ResourcesConfig> resourcesConfig;
  bool shouldSaveInventory = false;
  int inventoryUpgradeTypeId = -1;  // the upgrade whose value is added to the capacity

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  // For an inventory made in code, before its EntityInit.
  void Construct(engine::Ref<ResourcesConfig> config, std::vector<int> whatInventoryCanStore);

  // A holder whose object is switched off gets no inventory.
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  const std::string& InventoryId() const { return _inventoryId; }
  int GetMaxCapacityWithUpgrades() const;

  // The whole admission test: capacity, skill and limit. Money for the player needs no capacity.
  bool HasSpaceFor(int resourceTypeId, int amount) const;
  bool HasFreeSpace(int amount) const;
  bool HasSkillToGather(int resourceId) const;
  bool FitsTypeLimit(int resourceTypeId, int amount) const;

  // Gains or loses, and signals it on the holder. No counter falls below 0, and the total stays within the capacity.
  void AddResource(int resourceTypeId, int resourceAmount);

  bool Has(int resourceTypeId, int amount) const;
  int ResourceAmountOfType(int resourceTypeId) const { return _resourceCountersInInventory.GetOr(resourceTypeId, 0); }
  int ResourceAmount() const { return _currentResourceCount; }
  bool IsEmpty() const { return _currentResourceCount == 0; }
  const ResourceCounters& GetInventory() const { return _resourceCountersInInventory; }
  const ResourceCounters& GetResources() const { return _resourceCountersInInventory; }

  bool SaveLoadIsEnabled() const { return resourcesConfig->isResourceSaveLoadEnabled && shouldSaveInventory; }
  void SaveResources() const;
  void LoadResources();

 private:
  std::string GenerateId() const;

  ResourceCounters _resourceCountersInInventory;
  int _currentResourceCount = 0;
  ecs::Entity _entity;
  std::string _inventoryId;
};

struct ResourceInventory {
  engine::Ref<mechanic::InventoryComponent> InventoryComponent;
};

struct LoadInventoryTag {};
struct RespawnLoadedResourcesTag {};  // make the units that the counters stand for
struct InventoryUpdateSignal {};

// What happened to a holder in one pass, in order. The lists are parallel.
struct ResourceChanges {
  std::vector<int> ResourceTypeIds;
  std::vector<int> ResourceAmounts;

  void Append(int resourceTypeId, int amount) {
    ResourceTypeIds.push_back(resourceTypeId);
    ResourceAmounts.push_back(amount);
  }

  // The sum of the type's amounts.
  int AmountOf(int resourceTypeId) const;
};

struct CollectedResourceSignal : ResourceChanges {};  // counted, though the units may still be on their way
struct LostResourceSignal : ResourceChanges {};       // negative amounts, but positive for money paid from the wallet

// Units that have landed. It lasts to the end of the mechanic's late group, not to the end of the frame.
struct FinishedResourceCollectionSignal : ResourceChanges {};

// Null if the entity has no inventory.
InventoryComponent* FindInventory(ecs::Entity holder);

// Throws if it has none.
InventoryComponent& InventoryOf(ecs::Entity holder);

// The first of these holders whose inventory has that id, or the null entity.
ecs::Entity FindHolder(const ecs::FilterBase& holders, std::string_view inventoryId);

}  // namespace mechanic
