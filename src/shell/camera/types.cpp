/*
 * Hands the registry the content types of this folder: first those of cameras.h, then two for
 * camera switching.
 */
#include "shell/camera/types.h"

#include "engine/content/registry.h"
#include "shell/camera/camera_switcher.h"

namespace shell {

void RegisterCameraTypes(engine::TypeRegistry& types) {
  types.AddAll<CameraBindings, CameraUtilsProvider, LandscapeCameraDistanceMultiplier, GoalFraming>();
  types.AddAll<CameraTargetTemplate, CameraSwitcherServiceProvider>();
}

}  // namespace shell
