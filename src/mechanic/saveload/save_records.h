// The keys and the JSON records of the mechanic's save. Names and order are the stored format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"
#include "engine/core/find.h"

namespace mechanic {

// Defines where each part of the save lives and how its JSON records are laid out. SavePaths puts
// the module prefix before each name to form a key, and each record lists its members in Describe
// under their stored names. RecordList wraps such records in a list that is searched by one
// member, and the save loader reads and changes them through Find and FindOrAppend. InventoryIdKey
// differs from the other key functions: its result identifies an entry inside the occupied-ids
// record.
class SavePaths {
 public:
  static constexpr std::string_view MODULE_KEY_PREFIX = "arcade_idle_mechanic:";
  // The trailing colon is part of the stored key, although OccupiedInventoryIdsKey appends nothing
  // to it. The same holds for the inventories and building progress names below.
  static constexpr std::string_view INVENTORY_OCCUPIED_IDS_KEY_PREFIX = "occupied_inventory_ids:";
  static constexpr std::string_view INVENTORY_ID_KEY_PREFIX = "inventory_id:";
  static constexpr std::string_view INVENTORIES_KEY_PREFIX = "inventories:";
  static constexpr std::string_view BUILDING_PROGRESS_COLLECTION_KEY_PREFIX = "building_progress_collection:";
  static constexpr std::string_view FIRST_LAUNCH_KEY = "is_first_launch";
  static constexpr std::string_view UNLOCKABLES_REMAINING_COSTS_KEY = "unlockables_remaining_costs";
  static constexpr std::string_view CURRENT_UPGRADE_LEVELS_KEY = "current_upgrade_levels";
  static constexpr std::string_view TUTORIAL_FLAGS_KEY = "tutorial_flags_key";
  // The stored key speaks of money, but its values tell of purchases with an ad.
  static constexpr std::string_view UPGRADES_LAST_PURCHASED_WITH_REWARDED_AD_KEY = "upgrades_last_purchased_with_money";
  static constexpr std::string_view HIRED_CARRIER_KEY = "hired_carrier";

  static std::string FirstLaunchKey() { return Key(FIRST_LAUNCH_KEY); }
  static std::string UnlockablesRemainingCostsKey() { return Key(UNLOCKABLES_REMAINING_COSTS_KEY); }
  static std::string CurrentUpgradeLevelsKey() { return Key(CURRENT_UPGRADE_LEVELS_KEY); }
  static std::string UpgradesLastPurchasedWithRewardedAdKey() {
    return Key(UPGRADES_LAST_PURCHASED_WITH_REWARDED_AD_KEY);
  }
  static std::string HiredCarrierKey() { return Key(HIRED_CARRIER_KEY); }
  static std::string OccupiedInventoryIdsKey() { return Key(INVENTORY_OCCUPIED_IDS_KEY_PREFIX); }
  static std::string InventoriesKey() { return Key(INVENTORIES_KEY_PREFIX); }
  static std::string BuildingProgressCollectionKey() { return Key(BUILDING_PROGRESS_COLLECTION_KEY_PREFIX); }
  static std::string TutorialFlagsKey() { return Key(TUTORIAL_FLAGS_KEY); }

  // The prefix "shop" gives "arcade_idle_mechanic:inventory_id:shop".
  static std::string InventoryIdKey(std::string_view idGenerationPrefix) {
    return Key(INVENTORY_ID_KEY_PREFIX).append(idGenerationPrefix);
  }

 private:
  static std::string Key(std::string_view name) { return std::string(MODULE_KEY_PREFIX).append(name); }
};

// The highest inventory id taken under one prefix. A mark of 0 means that id 0 is taken; that none
// is taken is expressed by having no entry. A newly appended entry therefore needs its id set at
// once.
struct MaxOccupiedId {
  std::string inventoryIdKey;
  int maxOccupiedId = 0;

  void Describe(engine::Fields& fields) {
    fields("inventoryIdKey", inventoryIdKey);
    fields("maxOccupiedId", maxOccupiedId);
  }
};

// In this record and the next, the two lists are parallel: resource type ids and their amounts.
struct SavedInventory {
  std::string inventoryId;
  std::vector<int> inventoryResourcesIds;
  std::vector<int> resourceCountersInInventory;

  void Describe(engine::Fields& fields) {
    fields("inventoryId", inventoryId);
    fields("inventoryResourcesIds", inventoryResourcesIds);
    fields("resourceCountersInInventory", resourceCountersInInventory);
  }
};

// Both lists are rewritten together on every change, so they have equal lengths in memory. Stored
// text may break this, and the loader then reads only up to the shorter one.
struct BuildingProgress {
  int buildingNumber = 0;
  std::vector<int> collectedResourceIndices;
  std::vector<int> collectedResourceCounters;

  void Describe(engine::Fields& fields) {
    fields("buildingNumber", buildingNumber);
    fields("collectedResourceIndices", collectedResourceIndices);
    fields("collectedResourceCounters", collectedResourceCounters);
  }
};

// Records that are looked up by their `Key` member. The first that matches counts.
template <class Record, auto Key>
struct RecordList {
  std::vector<Record> items;

  // The JSON is an object with the single member "items", not a bare array.
  void Describe(engine::Fields& fields) { fields("items", items); }

  // Null if no record has the key. The pointer leads into the vector, so it is good only until a
  // record is appended.
  Record* Find(const auto& key) { return engine::FindBy(items, Key, key); }

  // The reference returned may dangle after the next append, because the vector can move its
  // records. Use it before asking for another key.
  Record& FindOrAppend(const auto& key) {
    if (Record* record = Find(key)) return *record;
    // The new record has its key and is otherwise at its defaults. Setting the key right here lets
    // the next Find see the record, so no second one is appended for it.
    items.emplace_back().*Key = key;
    return items.back();
  }
};

using OccupiedIdsList = RecordList<MaxOccupiedId, &MaxOccupiedId::inventoryIdKey>;
using SavedInventoryCollection = RecordList<SavedInventory, &SavedInventory::inventoryId>;
using BuildingProgressCollection = RecordList<BuildingProgress, &BuildingProgress::buildingNumber>;

}  // namespace mechanic
