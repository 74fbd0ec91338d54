// The carriers as the reports see them.
#pragma once

#include "tools/playtest/report.h"

namespace playtest {

// Fills `carriers`, in the order in which they came. Those that are hidden or locked are listed too.
void ReportCarriers(Json& state);

}  // namespace playtest
