// The content types of the whole shell.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace shell {

void RegisterShellTypes(engine::TypeRegistry& types);

}  // namespace shell
