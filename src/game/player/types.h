// The content types of the player, and the game's own tuning.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterPlayerTypes(engine::TypeRegistry& types);

}  // namespace game
