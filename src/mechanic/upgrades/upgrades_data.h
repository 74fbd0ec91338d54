// The upgrades: what each level costs, what it is worth, and which levels the player has bought.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ecs/ecs.h"
#include "engine/content/asset.h"

namespace mechanic {

inline constexpr int kNoUpgrade = -1;

struct StaticData {
  // Labels for upgrade ids, as a designer would pick them from a list.
  static constexpr std::pair<std::string_view, int> UpgradeTypes[] = {
      {"None", kNoUpgrade},
      {"PlayerCapacity", 0},
      {"MinesUpgrade", 7},
      {"AddWoodCarrier", 10},
      {"AddStoneCarrier", 11},
      {"AddMinesCarrier", 12},
      {"PlayerMiningSpeed", 20},
      {"WoodCutterCapacity", 30},
      {"WoodCutterProcessingSpeed", 31},
      {"CementMixerCapacity", 40},
      {"CementMixerProcessingSpeed", 41},
      {"FurnaceCapacity", 50},
      {"FurnaceProcessingSpeed", 51},
  };
};

struct UpgradesParameters {
  int upgradeId = 0;
  std::string description;         // a note for the designer
  int valueIncreasePerLevel = 0;   // a capacity or a percentage, as its user reads it
  std::vector<int> pricesByLevel;  // of level 1, level 2, and so on to the last

  void Describe(engine::Fields& fields);
};

class UpgradesConfig final : public engine::Asset {
 public:
  std::vector<UpgradesParameters> upgrades;
  float distanceToPlayerToShowUpgradeNotification = 0;
  float interactionSpeedPercentageIncreasePerPlayerCapacityLevel = 0;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
};

// On an entity of its own.
struct UpgradeCompletedSignal {
  int UpgradeId = 0;
  int NewLevel = 0;
};

struct UpgradesData {
  static constexpr int PlayerCapacityUpgradeId = 0;
  static constexpr int PlayerInteractionSpeedUpgradeId = 1;
  static constexpr int AddCarrierUpgradeId = 2;
  static constexpr int CarrierCapacityUpgradeId = 3;
  static constexpr int CarrierInteractionSpeedUpgradeId = 4;
  static constexpr int CarrierSpeedUpgradeId = 5;
  static constexpr int ClientInteractionSpeedUpgradeId = 6;

  // Once in a run, after the save has been loaded. A saved level is held within 0 and the upgrade's maximum.
  static void Init(const UpgradesConfig& upgradesConfig);

  static int GetCurrentLevel(int upgradeId);
  static int GetMaxLevel(int upgradeId);  // -1 if there is no such upgrade

  // These two throw if there is no such upgrade.
  static int GetPriceForLevel(int upgradeId, int level);  // of the level after that one; -1 beyond the last
  static int GetUpgradeValue(int upgradeId);

  // Shortened by the upgrade's value, in percent.
  static float GetUpgradedDuration(float duration, int upgradeType);

  // True also if it was never bought, so that the first level of everything costs money.
  static bool IsLastPurchasedWithRewardedAd(int upgradeId, bool requireFirstTimeToPurchaseWithMoney = true);

  // Both ask for a save, and a new level is announced.
  static void SetLastPurchasedWithRewardedAd(int upgradeId, bool isRewardedPurchase, ecs::World& world);
  static void SetCurrentLevel(int upgradeId, int targetLevel, ecs::World& world);

  // How many different upgrades have been bought.
  static int GetUpgradesAmount();
};

}  // namespace mechanic
