// The round as a script sees it: its state and its building, and the `start` command.
#pragma once

#include "tools/playtest/report.h"

namespace playtest {

class Driver;

// Fills `state`, `level`, `screens` and `building`.
void ReportRound(Json& state);

// Taps through the consent dialog, an ad, the win screen and the start screen.
// Throws unless play has begun within 30 seconds.
void StartRound(Driver& driver);

}  // namespace playtest
