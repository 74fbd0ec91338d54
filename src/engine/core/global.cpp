#include "engine/core/global.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<void (*)()>& Destroyers() {
  static std::vector<void (*)()> destroyers;
  return destroyers;
}

}  // namespace

void AtEngineEnd(void (*destroy)()) { Destroyers().push_back(destroy); }

void DestroyGlobals() {
  // A destructor may bring another Global back; that one then ends in its turn.
  while (!Destroyers().empty()) {
    const auto destroy = Destroyers().back();
    Destroyers().pop_back();
    destroy();
  }
}

}  // namespace engine::detail
