// What the player is led to or must read, and cannot: a control lies over it or the screen's edge cuts it.
#pragma once

#include "tools/playtest/report.h"

namespace playtest {

// Fills `covered` with the names of what the player is led to or must read and cannot wholly see: the tutorial arrow's
// target, the world hands that show and what each points at, the building of the site he stands at or is led to, and
// the pads and signs of the zones and the customers' order bubbles within 6 m of what the view follows, when a panel,
// hint or control lies over any of it or the screen's edge cuts it; a hand also when another sign in the world stands
// over it. Only what lies wholly beyond the screen's edges is not yet in sight. It also names the controls that a
// notice on a canvas of its own, such as an announcement or the banner, lies over, and on a win screen every sign still
// standing in view and the building if it is cut or covered. `[]` when none is. Nothing is judged while a screen's
// backdrop hides the world, after a lost round, or while the view is more than a metre from where it comes to rest.
void ReportCovered(Json& state);

}  // namespace playtest
