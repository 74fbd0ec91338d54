// The game's entity world as the reports see it: its size, and the order of its systems.
#pragma once

#include "tools/playtest/report.h"

namespace ecs {
class World;
}

namespace playtest {

// Null until the game scene has built it.
ecs::World* FindWorld();

// Fills `entities`.
void ReportEntities(Json& state);

// The `systems` report: each group's steps in the order in which they run. Empty while there is no world.
Json ReportSystems();

}  // namespace playtest
