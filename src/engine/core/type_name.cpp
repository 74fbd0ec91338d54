/*
 * Both names come from ecs; the full one then has each "::" replaced, so "a::b::C" becomes
 * "a.b.C".
 */
#include "engine/core/type_name.h"

#include "ecs/type_name.h"

namespace engine {

std::string FullTypeName(const std::type_info& type) {
  std::string name = ecs::QualifiedName(type);
  for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
  return name;
}

std::string TypeName(const std::type_info& type) { return ecs::ShortName(type); }

}  // namespace engine
