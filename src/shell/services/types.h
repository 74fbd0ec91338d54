// The content types of pausing, haptics and language.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace shell {

void RegisterServiceTypes(engine::TypeRegistry& types);

}  // namespace shell
