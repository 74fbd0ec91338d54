// The content types of screens and buttons.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace shell {

void RegisterUiTypes(engine::TypeRegistry& types);

}  // namespace shell
