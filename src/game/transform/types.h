// The content types of the machines, the unlock flow and the upgraders.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterTransformTypes(engine::TypeRegistry& types);

}  // namespace game
