// The content types of the market and its customers.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace npc {

void RegisterClientTypes(engine::TypeRegistry& types);

}  // namespace npc
