// The `state` report: what a script can know about the running game.
#pragma once

#include "tools/playtest/report.h"

namespace playtest {

// Has every key, in a fixed order. A key is null while there is nothing to report.
Json ReportState();

}  // namespace playtest
