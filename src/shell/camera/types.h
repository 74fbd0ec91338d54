// The content types of camera switching.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace shell {

void RegisterCameraTypes(engine::TypeRegistry& types);

}  // namespace shell
