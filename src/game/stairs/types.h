// The content types of the stairs.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterStairsTypes(engine::TypeRegistry& types);

}  // namespace game
