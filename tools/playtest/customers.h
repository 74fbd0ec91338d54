// The market as a script sees it.
#pragma once

#include "tools/playtest/report.h"

namespace playtest {

// Fills `customers`.
void ReportCustomers(Json& state);

}  // namespace playtest
