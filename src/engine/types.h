// The engine's own content types.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
