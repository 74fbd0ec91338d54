/*
 * Adds the virtual camera and the brain to the registry it is given.
 */
#include "engine/camera/types.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/registry.h"

namespace engine {

void RegisterCameraRigTypes(TypeRegistry& types) { types.AddAll<VirtualCamera, CameraBrain>(); }

}  // namespace engine
