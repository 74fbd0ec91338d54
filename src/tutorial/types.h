// The tutorial's content types and content rules.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace tutorial {

void RegisterTutorialTypes(engine::TypeRegistry& types);

}  // namespace tutorial
