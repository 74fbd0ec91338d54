// Readable names of C++ types, for messages and listings.
#pragma once

#include <string>
#include <typeinfo>

namespace ecs {

// "game::AttackCooldown"
std::string QualifiedName(const std::type_info& type);

// "AttackCooldown": no namespace and no template arguments.
std::string ShortName(const std::type_info& type);

}  // namespace ecs
