/*
 * Numbers component types as they register, and makes and frees pages through each type's
 * functions.
 */
#include "ecs/pool.h"

namespace ecs {
namespace {

std::vector<ComponentType>& Registry() {
  // Built on first use, so registration works in any order of static initialisation.
  static std::vector<ComponentType> types;
  return types;
}

}  // namespace

ComponentId RegisterComponentType(const ComponentType& type) {
  Registry().push_back(type);
  return static_cast<ComponentId>(Registry().size() - 1);
}

const std::vector<ComponentType>& ComponentTypes() { return Registry(); }

Pool::~Pool() {
  for (void* page : _pages) _type.DeletePage(page);
}

void Pool::AddPage(std::size_t page) {
  // Pages skipped here stay null.
  if (page >= _pages.size()) _pages.resize(page + 1);
  _pages[page] = _type.NewPage();
}

}  // namespace ecs
