// The content types of the resource mechanic, and the rule that its prices keep.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace mechanic {

void RegisterMechanicTypes(engine::TypeRegistry& types);

}  // namespace mechanic
