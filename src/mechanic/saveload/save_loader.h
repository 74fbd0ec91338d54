// All that the mechanic, and the game built on it, remembers between runs. The setters change memory only: whoever
// wants a change kept makes a request, `world.NewEntity(SaveIdleGameTag{})`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/preference_file.h"
#include "mechanic/saveload/serializable_dictionary.h"

namespace mechanic {

class UnlockablesConfig;

struct SaveIdleGameTag {
  bool IsForceSave = false;  // every request is served alike
};

// Stored values are outside input: one that makes no sense reads as absent.
struct IdleGameSaveLoader {
  static constexpr int kNeverPaidInto = -1;

  // Reads once in a run. If a value can't be decoded it logs "Save file is corrupted" and throws.
  static void Load(const UnlockablesConfig& unlockablesConfig);
  // The keys of the mechanic's save, in the order in which Save writes them.
  static std::vector<std::string> SavedKeys();
  // Decodes the stored value of one of those keys with the code of Load, without keeping it, and throws for one that
  // Load would fail on, log as corrupt or read as its default for being of the wrong type. The preference store runs
  // this on the file it loads, so that a file that Load could not take whole is kept aside and its backup tried, and on
  // each value before it is written. Until the state is loaded, a value that fails is logged as Load would log it.
  static void Check(std::string_view key, const engine::PreferenceValue& value);

  // Writes every key and flushes. Does nothing unless the state was loaded, lest it overwrite what was not read.
  static void Save(bool isForceSave);

  static bool IsLoaded();
  static void SetIsLoaded(bool isLoaded);
  static bool IsFirstLaunch();  // until the first-launch money has been paid
  static void SetIsFirstLaunch(bool isFirstLaunch);

  static int GetRemainingCost(int unlockableId);
  static void SetRemainingCost(int unlockableId, int remainingCost);

  static const SerializableDictionary<int, int>& GetCurrentUpgradeLevels();
  static void SetUpgradeLevel(int upgradeId, int currentLevel);
  static const SerializableDictionary<int, bool>& GetLastPurchasedWithRewardedAd();
  static void SetLastPurchasedWithRewardedAd(int upgradeId, bool isRewardedPurchase);

  static bool GetHiredCarrierFlag(int carrierTypeId);
  static void SetHiredCarrierFlag(int carrierType, bool isHired);

  static const std::vector<bool>& TutorialFlags();  // by step id
  static bool GetTutorialFlag(int tutorialStep);
  static void SetTutorialFlag(int tutorialStage, bool isCompleted);

  static int GetFreeInventoryIdByPrefix(std::string_view idGenerationPrefix);
  static void OccupyInventoryIdByPrefix(std::string_view idGenerationPrefix, int id);

  static ResourceCounters GetInventory(std::string_view inventoryId);
  static void SetInventory(std::string_view inventoryId, const ResourceCounters& counters);

  static ResourceCounters GetBuildingProgress(int buildingNumber);
  static void SetBuildingProgress(int buildingNumber, const ResourceCounters& resourcesCollected);
};

}  // namespace mechanic
