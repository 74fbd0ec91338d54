// The building's content types, and the rules that the content check holds buildings to.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterBuildingTypes(engine::TypeRegistry& types);

}  // namespace game
