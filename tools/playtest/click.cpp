/*
 * Looks up an interface object by name and taps the point found for it, provided nothing covers
 * it.
 */
#include "tools/playtest/click.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/ui/queries.h"
#include "tools/playtest/driver.h"

namespace playtest {

void Click(Driver& driver, std::string_view name) {
  const auto found = engine::FindVisible(name);
  if (!found) throw std::runtime_error(fmt::format("nothing named {} is visible", name));
  if (found->Cover) throw std::runtime_error(fmt::format("{} is covered by {}", name, found->Cover->Path()));
  driver.Tap(found->Point);
}

// True means that the tap was made, not that the interface reacted to it.
bool TryClick(Driver& driver, std::string_view name) {
  const auto found = engine::FindVisible(name);
  if (!found || found->Cover) return false;
  driver.Tap(found->Point);
  return true;
}

}  // namespace playtest
