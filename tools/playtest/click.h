// The `click` command: tapping an interface object by its name, where a player would have to.
#pragma once

#include <string_view>

namespace playtest {

class Driver;

// `name` may also be the end of a path ("Store/Close"). Throws if no such object is visible or it is covered.
void Click(Driver& driver, std::string_view name);

// The same, but does nothing and returns false if it can't be tapped.
bool TryClick(Driver& driver, std::string_view name);

}  // namespace playtest
