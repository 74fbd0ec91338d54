// The content types of resources and their holders.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace mechanic {

void RegisterResourceTypes(engine::TypeRegistry& types);

}  // namespace mechanic
