// The `monkey` command: a player with no plan, to find what careless hands can break.
#pragma once

namespace playtest {

class Driver;

// Ends with nothing held and the screen at the size that it had.
void RunMonkey(Driver& driver, double seconds);

}  // namespace playtest
