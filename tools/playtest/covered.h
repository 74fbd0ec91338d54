// What the player is led to or must read, and cannot: a control lies over it or the screen's edge cuts it.
#pragma once

#include "tools/playtest/report.h"

namespace playtest {

// Fills `covered` with the names of the tutorial arrow's target, the pad the player stands on, and the pads and signs
// of the zones and the customers' order bubbles within 6 m of him, that a control overlaps or the screen's edge cuts;
// `[]` when none is. What has its middle out of view does not count, nor does anything while a screen's backdrop hides
// the world or a round has ended, nor what lies round the player while the view does not follow him.
void ReportCovered(Json& state);

}  // namespace playtest
