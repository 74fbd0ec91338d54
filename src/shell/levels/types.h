// The content types of levels.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace shell {

void RegisterLevelTypes(engine::TypeRegistry& types);

}  // namespace shell
