// The content types of the stand-in services.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace sdk {

void RegisterSdkTypes(engine::TypeRegistry& types);

}  // namespace sdk
