// The content types of input.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace shell {

void RegisterInputTypes(engine::TypeRegistry& types);

}  // namespace shell
