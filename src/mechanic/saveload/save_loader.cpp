/*
 * Keeps the saved state of a run in one global SavedState and moves it between memory and the
 * preference store. Load fills it once, the getters and setters then work on memory alone, and
 * Save writes every key back and flushes. Check runs the same ReadState over a throwaway state
 * with a single value present. Save does nothing until the loaded flag is set, so Load has to come
 * first.
 */
#include "mechanic/saveload/save_loader.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <variant>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "mechanic/saveload/packed_preferences.h"
#include "mechanic/saveload/save_records.h"
#include "mechanic/zones/unlockable.h"

namespace mechanic {
namespace {

// The running game uses the one instance behind State(). Check and SavedKeys build their own,
// which are dropped on return and leave the game's state untouched.
struct SavedState {
  std::vector<int> UnlockablesRemainingCosts;  // by unlockable id
  SerializableDictionary<int, int> CurrentUpgradeLevels;
  SerializableDictionary<int, bool> UpgradesLastPurchasedWithRewardedAd;
  SerializableDictionary<int, bool> HiredCarrierFlags;
  OccupiedIdsList MaxOccupiedInventoryId;
  SavedInventoryCollection Inventories;
  BuildingProgressCollection Buildings;
  std::vector<bool> TutorialFlags;  // by step id
  bool IsFirstLaunch = false;
  bool IsLoaded = false;
};

SavedState& State() { return engine::Global<SavedState>(); }

// The keys that hold JSON, in the order in which they are read and written.
void ForEachRecord(SavedState& state, const auto& visit) {
  // ReadState, SavedKeys and Save all walk this list, so a record added here is read, checked,
  // listed and written without a change to them.
  visit(SavePaths::CurrentUpgradeLevelsKey(), state.CurrentUpgradeLevels);
  visit(SavePaths::UpgradesLastPurchasedWithRewardedAdKey(), state.UpgradesLastPurchasedWithRewardedAd);
  visit(SavePaths::HiredCarrierKey(), state.HiredCarrierFlags);
  visit(SavePaths::OccupiedInventoryIdsKey(), state.MaxOccupiedInventoryId);
  visit(SavePaths::InventoriesKey(), state.Inventories);
  visit(SavePaths::BuildingProgressCollectionKey(), state.Buildings);
}

// The one reading of the saved state, for the load and for the store's check alike, so that a file that the check lets
// through is one that the load takes whole. `find` gives the stored value of a key, or none.
void ReadState(SavedState& state, const auto& find, int unlockableCount, Reading reading) {
  const std::string firstLaunch = SavePaths::FirstLaunchKey();
  const engine::PreferenceValue* launch = find(firstLaunch);
  if (reading == Reading::Strict && launch != nullptr && !std::holds_alternative<int>(*launch)) {
    throw std::runtime_error(fmt::format("The saved value {} is not a number", firstLaunch));
  }
  // An absent value, a value of another type and the number 1 all mean a first launch; any other
  // number means it is over.
  state.IsFirstLaunch = launch == nullptr || !std::holds_alternative<int>(*launch) || std::get<int>(*launch) == 1;
  const std::string costs = SavePaths::UnlockablesRemainingCostsKey();
  // The count only sizes the default for an absent key. A stored array is taken at its own length,
  // and GetRemainingCost and SetRemainingCost cope with ids beyond its end.
  state.UnlockablesRemainingCosts = PackedPreferences::DecodeIntArray(
      costs, find(costs), IdleGameSaveLoader::kNeverPaidInto, unlockableCount, reading);
  ForEachRecord(state, [&]<class Record>(const std::string& key, Record& record) {
    // Assigns a whole record even when nothing is stored, so no entries of an earlier, failed
    // reading remain.
    record = DataExtensions::Decode<Record>(key, find(key), reading).value_or(Record{});
  });
  const std::string flags = SavePaths::TutorialFlagsKey();
  state.TutorialFlags = PackedPreferences::DecodeBoolArray(flags, find(flags), reading);
}

void ReportCorruption(const std::exception& error) {
  engine::LogInfo("{}", error.what());
  engine::LogError("Save file is corrupted");
}

// Pairs the lists by position and drops what has no partner, as well as negative amounts, since
// both may come from a damaged save. Types {1, 2, 3} with amounts {5, -1} give only 5 of type 1.
ResourceCounters Zip(const std::vector<int>& types, const std::vector<int>& amounts) {
  ResourceCounters counters;
  for (size_t i = 0; i < std::min(types.size(), amounts.size()); ++i) {
    if (amounts[i] >= 0) counters.Set(types[i], amounts[i]);
  }
  return counters;
}

void Unzip(const ResourceCounters& counters, std::vector<int>& types, std::vector<int>& amounts) {
  // The lists usually belong to a record that is already saved, so they are emptied first.
  // Otherwise the old pairs would stay in front of the new ones.
  types.clear();
  amounts.clear();
  for (const auto& [type, amount] : counters) {
    types.push_back(type);
    amounts.push_back(amount);
  }
}

// An index outside the list, negative ones included, gives the fallback, because a stored list may
// be shorter than the ids in use. std::ssize is signed, which keeps the comparison with an int
// free of wraparound.
template <class T>
T ElementOr(const std::vector<T>& values, int index, T fallback) {
  return index >= 0 && index < std::ssize(values) ? values[index] : fallback;
}

// Grows the list to reach the index and fills the gap. Setting index 4 in a list of two makes five
// elements, of which 2 and 3 hold the filler. The index must not be negative.
template <class T>
void SetElement(std::vector<T>& values, int index, T value, T filler) {
  engine::Require(index >= 0, "{} is no index of a saved array", index);
  if (index >= std::ssize(values)) values.resize(index + 1, filler);
  values[index] = value;
}

}  // namespace

void IdleGameSaveLoader::Load(const UnlockablesConfig& unlockablesConfig) {
  // A second reading would replace changes that are in memory but not yet saved.
  if (IsLoaded()) return;
  try {
    const auto find = [](std::string_view key) { return engine::Preferences().Find(key); };
    ReadState(State(), find, static_cast<int>(unlockablesConfig.unlockableParameters.size()), Reading::Lenient);
  } catch (const std::exception& error) {
    ReportCorruption(error);
    throw;
  }
  // Set only after everything was read. If ReadState throws halfway, the state holds what was read
  // so far, but the flag stays false, so Save writes none of it and another Load starts again.
  SetIsLoaded(true);
  engine::LogInfo("Game load success");
}

std::vector<std::string> IdleGameSaveLoader::SavedKeys() {
  std::vector<std::string> keys{SavePaths::FirstLaunchKey(), SavePaths::UnlockablesRemainingCostsKey()};
  // An empty state that serves only to walk the names, since ForEachRecord hands out each key
  // together with its record.
  SavedState names;
  ForEachRecord(names, [&](const std::string& key, const auto& /*record*/) { keys.push_back(key); });
  keys.push_back(SavePaths::TutorialFlagsKey());
  return keys;
}

void IdleGameSaveLoader::Check(std::string_view key, const engine::PreferenceValue& value) {
  SavedState state;
  // Each key but the one judged reads as absent, which passes a strict reading, so only this value
  // can make ReadState throw. The unlockable count of 0 below does no harm, as it matters only for
  // an absent cost array and the state is thrown away.
  const auto find = [&](std::string_view read) { return read == key ? &value : nullptr; };
  try {
    ReadState(state, find, 0, Reading::Strict);
  } catch (const std::runtime_error&) {
    // Until the state is loaded the value judged is one of the file that is about to be loaded, which the store will
    // load without it: it is logged as Load would log it. Later it is one that is about to be written, which the store
    // reports itself.
    if (!IsLoaded()) {
      try {
        // Runs the lenient reading for its log output. A wrong layout is logged inside the decoder
        // without a throw; what does throw is reported by the handler below.
        ReadState(state, find, 0, Reading::Lenient);
      } catch (const std::runtime_error& error) {
        ReportCorruption(error);
      }
    }
    // The inner handler has finished by now, so this passes on the error of the strict reading,
    // not that of the lenient one.
    throw;
  }
}

void IdleGameSaveLoader::Save(bool /*isForceSave*/) {
  if (!IsLoaded()) return;
  engine::PreferenceStore& store = engine::Preferences();
  store.SetInt(SavePaths::FirstLaunchKey(), IsFirstLaunch() ? 1 : 0);
  PackedPreferences::SetIntArray(SavePaths::UnlockablesRemainingCostsKey(), State().UnlockablesRemainingCosts);
  ForEachRecord(State(), [&](const std::string& key, const auto& record) {
    store.SetString(key, DataExtensions::ToJson(record));
  });
  PackedPreferences::SetBoolArray(SavePaths::TutorialFlagsKey(), State().TutorialFlags);
  // Comes once, after the last key has been set, so that the flush covers the whole state.
  store.Flush();
}

bool IdleGameSaveLoader::IsLoaded() { return State().IsLoaded; }
// The flag steers more than its getter: while it is true Load returns at once, and while it is
// false Save does nothing.
void IdleGameSaveLoader::SetIsLoaded(bool isLoaded) { State().IsLoaded = isLoaded; }
bool IdleGameSaveLoader::IsFirstLaunch() { return State().IsFirstLaunch; }
void IdleGameSaveLoader::SetIsFirstLaunch(bool isFirstLaunch) { State().IsFirstLaunch = isFirstLaunch; }

int IdleGameSaveLoader::GetRemainingCost(int unlockableId) {
  // An id beyond the list gives -1, and the max lifts a stored value below that to -1 as well: -7
  // reads as -1, while 0 stays 0.
  return std::max(ElementOr(State().UnlockablesRemainingCosts, unlockableId, kNeverPaidInto), kNeverPaidInto);
}

void IdleGameSaveLoader::SetRemainingCost(int unlockableId, int remainingCost) {
  // Ids skipped when the list grows get kNeverPaidInto rather than 0, so they still read as
  // untouched.
  SetElement(State().UnlockablesRemainingCosts, unlockableId, remainingCost, kNeverPaidInto);
}

const SerializableDictionary<int, int>& IdleGameSaveLoader::GetCurrentUpgradeLevels() {
  // This is the live dictionary, not a copy, so later calls of SetUpgradeLevel show through the
  // reference.
  return State().CurrentUpgradeLevels;
}

void IdleGameSaveLoader::SetUpgradeLevel(int upgradeId, int currentLevel) {
  State().CurrentUpgradeLevels.Set(upgradeId, currentLevel);
}

const SerializableDictionary<int, bool>& IdleGameSaveLoader::GetLastPurchasedWithRewardedAd() {
  return State().UpgradesLastPurchasedWithRewardedAd;
}

void IdleGameSaveLoader::SetLastPurchasedWithRewardedAd(int upgradeId, bool isRewardedPurchase) {
  State().UpgradesLastPurchasedWithRewardedAd.Set(upgradeId, isRewardedPurchase);
}

bool IdleGameSaveLoader::GetHiredCarrierFlag(int carrierTypeId) {
  return State().HiredCarrierFlags.GetOr(carrierTypeId, false);
}

void IdleGameSaveLoader::SetHiredCarrierFlag(int carrierType, bool isHired) {
  State().HiredCarrierFlags.Set(carrierType, isHired);
}

const std::vector<bool>& IdleGameSaveLoader::TutorialFlags() { return State().TutorialFlags; }

bool IdleGameSaveLoader::GetTutorialFlag(int tutorialStep) { return ElementOr(TutorialFlags(), tutorialStep, false); }

void IdleGameSaveLoader::SetTutorialFlag(int tutorialStage, bool isCompleted) {
  SetElement(State().TutorialFlags, tutorialStage, isCompleted, false);
}

// Gives the id after the highest one recorded for the prefix: a mark of 4 gives 5. No mark, a
// negative one or the largest int gives 0, the last because adding 1 would overflow. Nothing is
// reserved here, so a second call returns the same id until OccupyInventoryIdByPrefix records it.
int IdleGameSaveLoader::GetFreeInventoryIdByPrefix(std::string_view idGenerationPrefix) {
  const MaxOccupiedId* mark = State().MaxOccupiedInventoryId.Find(SavePaths::InventoryIdKey(idGenerationPrefix));
  const bool isUsable =
      mark != nullptr && mark->maxOccupiedId >= 0 && mark->maxOccupiedId < std::numeric_limits<int>::max();
  return isUsable ? mark->maxOccupiedId + 1 : 0;
}

void IdleGameSaveLoader::OccupyInventoryIdByPrefix(std::string_view idGenerationPrefix, int id) {
  // Stores the id as given, without comparing it with the present mark, so the caller must pass
  // the highest id in use.
  State().MaxOccupiedInventoryId.FindOrAppend(SavePaths::InventoryIdKey(idGenerationPrefix)).maxOccupiedId = id;
}

ResourceCounters IdleGameSaveLoader::GetInventory(std::string_view inventoryId) {
  const SavedInventory* saved = State().Inventories.Find(inventoryId);
  // An inventory that was never saved and one saved empty both come back as empty counters.
  return saved != nullptr ? Zip(saved->inventoryResourcesIds, saved->resourceCountersInInventory) : ResourceCounters{};
}

void IdleGameSaveLoader::SetInventory(std::string_view inventoryId, const ResourceCounters& counters) {
  SavedInventory& saved = State().Inventories.FindOrAppend(inventoryId);
  Unzip(counters, saved.inventoryResourcesIds, saved.resourceCountersInInventory);
}

ResourceCounters IdleGameSaveLoader::GetBuildingProgress(int buildingNumber) {
  const BuildingProgress* saved = State().Buildings.Find(buildingNumber);
  return saved != nullptr ? Zip(saved->collectedResourceIndices, saved->collectedResourceCounters) : ResourceCounters{};
}

void IdleGameSaveLoader::SetBuildingProgress(int buildingNumber, const ResourceCounters& resourcesCollected) {
  BuildingProgress& saved = State().Buildings.FindOrAppend(buildingNumber);
  // Replaces the saved amounts rather than adding to them, so the caller passes the full totals
  // collected so far.
  Unzip(resourcesCollected, saved.collectedResourceIndices, saved.collectedResourceCounters);
}

}  // namespace mechanic
