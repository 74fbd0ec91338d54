// Readable names of C++ types, for content files and messages.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// With its namespace, joined by a point: "shell.WalletsFacade".
std::string FullTypeName(const std::type_info& type);

// Without its namespace: "WalletsFacade".
std::string TypeName(const std::type_info& type);

}  // namespace engine
