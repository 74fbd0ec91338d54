// The content types of the carriers.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace npc {

void RegisterCarrierTypes(engine::TypeRegistry& types);

}  // namespace npc
