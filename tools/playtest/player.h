// The player as the reports see him.
#pragma once

#include "ecs/world.h"
#include "tools/playtest/report.h"

namespace playtest {

// The null entity while no level stands.
ecs::Entity FindPlayer();

// Fills `player`. His inventory lists only the types that he has.
void ReportPlayer(Json& state);

}  // namespace playtest
