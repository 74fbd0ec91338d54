// The content types of the player.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterPlayerTypes(engine::TypeRegistry& types);

}  // namespace game
