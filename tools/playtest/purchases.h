// What the player has, and has paid for.
#pragma once

#include "tools/playtest/report.h"

namespace playtest {

// Fills `wallet`, `unlocked` (of the zones in the level) and `upgrades` (those above level 0).
void ReportPurchases(Json& state);

}  // namespace playtest
