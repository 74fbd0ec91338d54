/*
 * Turns the compiler's type names into readable ones, falling back to the raw name when demangling
 * fails.
 */
#include "ecs/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ecs {

std::string QualifiedName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

// Template arguments go first: `game::Pool<ui::Hit>` becomes `game::Pool`, then `Pool`. Seeking
// the colon first would give `Hit>`.
std::string ShortName(const std::type_info& type) {
  std::string name = QualifiedName(type);
  name = name.substr(0, name.find('<'));
  const auto colon = name.rfind(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace ecs
