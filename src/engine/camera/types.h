// The content types of the camera rig.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterCameraRigTypes(TypeRegistry& types);

}  // namespace engine
