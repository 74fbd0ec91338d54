// The `expect` command, with which a script checks the state: `expect player.inventory.1 >= 3`.
// The pace report counts as part of it: `expect pace.levels.0.minutes <= 9`.
#pragma once

#include "tools/playtest/commands.h"

namespace playtest {

// Reads `PATH RELATION VALUE`. The path is keys and indices of the state joined by dots, and gives null if it leads
// nowhere. The value is JSON. The relations are == and !=, < <= > >= for numbers, and `has` and `lacks` for lists.
Step ParseExpect(Words& words);

}  // namespace playtest
