// The rhythm of the game as the bot has lived it, for tuning prices and amounts.
#pragma once

#include "tools/playtest/report.h"

namespace playtest {

// Takes stock after `seconds` more of play.
void ObservePace(double seconds);

// `firstTree`: seconds of play until one fell. `withinReach`: for each upgrade, the level in which it could first be
// paid for. `levels`, by index: `minutes`; `longestLull`, in seconds without a piece built, a zone opened or
// an upgrade bought or within reach; and `lessons`, the top-level tutorial steps completed.
// An upgrade is within reach if the wallet and the money that waits to be picked up would pay for it.
Json ReportPace();

}  // namespace playtest
