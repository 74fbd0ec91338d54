// The content types of the screens' widgets and the markers in the world.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterHudTypes(engine::TypeRegistry& types);

}  // namespace game
