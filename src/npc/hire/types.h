// The content types of hiring.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace npc {

void RegisterHireTypes(engine::TypeRegistry& types);

}  // namespace npc
