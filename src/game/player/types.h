// The content types of the player, and what the carriers share with him.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterPlayerTypes(engine::TypeRegistry& types);

}  // namespace game
