// The content types of the game as a whole: its tuning, and the mark for test builds.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterStateTypes(engine::TypeRegistry& types);

}  // namespace game
