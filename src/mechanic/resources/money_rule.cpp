/*
 * Reports sums of money in the content that can't be paid in whole money units. CheckMoneyAmounts
 * walks the assets that name such sums and hands each sum to ExpectWholeMoneyUnits, which tests it
 * against the money unit of the catalogues.
 */
#include "mechanic/resources/money_rule.h"

#include <fmt/core.h>

#include "frame/static_data.h"
#include "mechanic/upgrades/upgrades_data.h"
#include "mechanic/zones/unlockable.h"

namespace mechanic {
namespace {

void CheckCatalogue(engine::ContentCheck& check, const ResourcesConfig& catalogue) {
  ExpectWholeMoneyUnits(check, catalogue, catalogue.firstLaunchPlayerMoney, "`firstLaunchPlayerMoney`");
  for (const ResourceParameters& resource : catalogue.resourceParameters) {
    // One unit of anything but money stands for exactly one counted item.
    check.Expect(resource.isMoney || resource.resourceAmountInOneUnit == 1, catalogue,
                 fmt::format("resource {} is not money, so one unit must have an amount of 1", resource.resourceId));
  }
}

}  // namespace

void ExpectWholeMoneyUnits(engine::ContentCheck& check, const engine::Object& about, int amount,
                           std::string_view what) {
  for (const ResourcesConfig* catalogue : check.Assets<ResourcesConfig>()) {
    // A catalogue without money has no unit to measure by, and looking its parameters up would
    // have no basis.
    if (!catalogue->HasResource(kMoney)) continue;
    const int unit = catalogue->GetResourceParameters(kMoney).resourceAmountInOneUnit;
    // With a unit of 5, an amount of 20 passes and 23 fails with 3 left over; 0 passes for any
    // unit. The test for `unit <= 0` must come first, as it keeps the remainder from dividing by
    // zero.
    check.Expect(unit <= 0 || amount % unit == 0, about,
                 fmt::format("{} is {}, which is no multiple of the money unit's {}", what, amount, unit));
  }
}

void CheckMoneyAmounts(engine::ContentCheck& check) {
  for (const ResourcesConfig* catalogue : check.Assets<ResourcesConfig>()) CheckCatalogue(check, *catalogue);
  for (const UpgradesConfig* config : check.Assets<UpgradesConfig>()) {
    for (const UpgradesParameters& upgrade : config->upgrades) {
      const std::string what = fmt::format("a price of upgrade {}", upgrade.upgradeId);
      for (const int price : upgrade.pricesByLevel) ExpectWholeMoneyUnits(check, *config, price, what);
    }
  }
  for (const UnlockablesConfig* config : check.Assets<UnlockablesConfig>()) {
    // The names bind by position, so reordering the members of the parameters would change what is
    // checked here.
    for (const auto& [id, type, cost] : config->unlockableParameters) {
      // Costs in other resources are exempt, as their units have an amount of 1.
      if (type == kMoney) ExpectWholeMoneyUnits(check, *config, cost, fmt::format("the cost of unlockable {}", id));
    }
  }
  for (const frame::BuildingData* building : check.Assets<frame::BuildingData>()) {
    ExpectWholeMoneyUnits(check, *building, building->completionReward, "`completionReward`");
  }
}

}  // namespace mechanic
