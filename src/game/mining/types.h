// The content types of miners, minables and mine walls.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterMiningTypes(engine::TypeRegistry& types);

}  // namespace game
