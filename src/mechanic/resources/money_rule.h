// Money moves in whole units, so every price, cost and reward must be a multiple of the money unit's amount; otherwise
// a payment could overdraw the wallet.
#pragma once

#include <string_view>

#include "engine/content/check.h"

namespace mechanic {

// For the Validate of whatever names a sum of money.
void ExpectWholeMoneyUnits(engine::ContentCheck& check, const engine::Object& about, int amount, std::string_view what);

// The content rule for the catalogue, the upgrades, the unlockables and the buildings' rewards.
void CheckMoneyAmounts(engine::ContentCheck& check);

}  // namespace mechanic
