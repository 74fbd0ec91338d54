// Whether every unit is accounted for.
#pragma once

#include "tools/playtest/report.h"

namespace playtest {

// Fills `ledger`: empty when each holder's counters agree with the units that it has, and each unit has a holder.
void ReportLedger(Json& state);

}  // namespace playtest
