/*
 * Holds the configured parameters, the current levels and how the last purchase was paid in tables
 * keyed by upgrade id, all in one engine-wide object. Init fills them from the config and the
 * save, so it has to run before levels and prices are asked for. The setters write the table and
 * the save together, then create entities that ask for saving. A missing level reads as 0, while
 * missing parameters fail or give -1, depending on the method.
 */
#include "mechanic/upgrades/upgrades_data.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/content/check.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "mechanic/saveload/save_loader.h"

namespace mechanic {
namespace {

struct UpgradeTables {
  std::map<int, UpgradesParameters> Parameters;
  std::map<int, int> Levels;
  std::map<int, bool> LastPurchasedWithRewardedAd;
};

UpgradeTables& Tables() { return engine::Global<UpgradeTables>(); }

template <class T>
T ValueOr(const std::map<int, T>& values, int upgradeId, T fallback) {
  const auto entry = values.find(upgradeId);
  return entry != values.end() ? entry->second : fallback;
}

const UpgradesParameters& ParametersOf(int upgradeId) {
  const auto entry = Tables().Parameters.find(upgradeId);
  if (entry == Tables().Parameters.end()) engine::Fail("there is no upgrade {}", upgradeId);
  return entry->second;
}

}  // namespace

void UpgradesParameters::Describe(engine::Fields& fields) {
  fields("upgradeId", upgradeId);
  fields("description", description);
  fields("valueIncreasePerLevel", valueIncreasePerLevel);
  fields("pricesByLevel", pricesByLevel);
}

void UpgradesConfig::Describe(engine::Fields& fields) {
  fields("upgrades", upgrades);
  fields("distanceToPlayerToShowUpgradeNotification", distanceToPlayerToShowUpgradeNotification);
  fields("interactionSpeedPercentageIncreasePerPlayerCapacityLevel",
         interactionSpeedPercentageIncreasePerPlayerCapacityLevel);
}

void UpgradesConfig::Validate(engine::ContentCheck& check) const {
  std::set<int> seen;
  for (const UpgradesParameters& upgrade : upgrades) {
    check.Expect(seen.insert(upgrade.upgradeId).second, *this,
                 fmt::format("upgrade {} is listed twice", upgrade.upgradeId));
  }
}

void UpgradesData::Init(const UpgradesConfig& upgradesConfig) {
  UpgradeTables& tables = Tables();
  // Starts from empty tables, so that a second call does not trip over the ids of the first.
  tables = {};
  for (const UpgradesParameters& upgrade : upgradesConfig.upgrades) {
    const bool isNew = tables.Parameters.emplace(upgrade.upgradeId, upgrade).second;
    engine::Require(isNew, "upgrade {} is listed twice", upgrade.upgradeId);
  }
  tables.Levels = IdleGameSaveLoader::GetCurrentUpgradeLevels().ToDictionary();
  // Needs Parameters filled first, since GetMaxLevel looks there. With three prices a saved 5
  // becomes 3. For an id that the config lacks the maximum is -1, and the outer max turns the
  // level into 0.
  for (auto& [id, level] : tables.Levels) level = std::max(0, std::min(level, GetMaxLevel(id)));
  tables.LastPurchasedWithRewardedAd = IdleGameSaveLoader::GetLastPurchasedWithRewardedAd().ToDictionary();
}

int UpgradesData::GetCurrentLevel(int upgradeId) { return ValueOr(Tables().Levels, upgradeId, 0); }

int UpgradesData::GetMaxLevel(int upgradeId) {
  return Tables().Parameters.contains(upgradeId) ? static_cast<int>(ParametersOf(upgradeId).pricesByLevel.size()) : -1;
}

int UpgradesData::GetPriceForLevel(int upgradeId, int level) {
  const std::vector<int>& prices = ParametersOf(upgradeId).pricesByLevel;
  // The index is the level already reached: with prices 50 and 100, level 0 gives 50, level 1
  // gives 100 and level 2 gives -1. A negative level passes the comparison and makes at throw.
  return level < std::ssize(prices) ? prices.at(level) : -1;
}

int UpgradesData::GetUpgradeValue(int upgradeId) {
  return ParametersOf(upgradeId).valueIncreasePerLevel * GetCurrentLevel(upgradeId);
}

float UpgradesData::GetUpgradedDuration(float duration, int upgradeType) {
  if (upgradeType < 0) return duration;
  // With 5 per level at level 3 the value is 15, so 10 seconds become 8.5. From 100 percent up the
  // factor stays at 0 instead of turning negative.
  return duration * std::max(0.0F, 1 - static_cast<float>(GetUpgradeValue(upgradeType)) * 0.01F);
}

bool UpgradesData::IsLastPurchasedWithRewardedAd(int upgradeId, bool /*requireFirstTimeToPurchaseWithMoney*/) {
  return ValueOr(Tables().LastPurchasedWithRewardedAd, upgradeId, true);
}

void UpgradesData::SetLastPurchasedWithRewardedAd(int upgradeId, bool isRewardedPurchase, ecs::World& world) {
  Tables().LastPurchasedWithRewardedAd[upgradeId] = isRewardedPurchase;
  IdleGameSaveLoader::SetLastPurchasedWithRewardedAd(upgradeId, isRewardedPurchase);
  world.NewEntity(SaveIdleGameTag{});
}

void UpgradesData::SetCurrentLevel(int upgradeId, int targetLevel, ecs::World& world) {
  // An unknown id is ignored: nothing is stored, saved or announced.
  if (GetMaxLevel(upgradeId) == -1) return;
  Tables().Levels[upgradeId] = targetLevel;
  IdleGameSaveLoader::SetUpgradeLevel(upgradeId, targetLevel);
  world.NewEntity(SaveIdleGameTag{.IsForceSave = true});
  world.NewEntity(UpgradeCompletedSignal{upgradeId, targetLevel});
}

int UpgradesData::GetUpgradesAmount() {
  return static_cast<int>(IdleGameSaveLoader::GetCurrentUpgradeLevels().items.size());
}

}  // namespace mechanic
