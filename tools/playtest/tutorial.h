// The tutorial as a script sees it.
#pragma once

#include "tools/playtest/report.h"

namespace playtest {

// Fills `tutorial` with the ids of the running steps, parents first, and of the completed ones in rising order.
void ReportTutorial(Json& state);

}  // namespace playtest
