/*
 * Turns a scene's list of cameras into entities and, on request, enables those whose id matches
 * while disabling the rest. The provider hands its bindings to the init system, and the switch
 * system later goes through the entities made from them. Independently of that, one component
 * rescales the cameras' follow offsets when the screen's size changes, and another holds the
 * framing limits for each orientation.
 */
#include "shell/camera/cameras.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/application.h"

namespace shell {

void CameraIDEntry::Describe(engine::Fields& fields) {
  fields("ID", ID);
  fields("Camera", Camera);
}

void CameraBindings::Describe(engine::Fields& fields) { fields("Cameras", Cameras); }

void CameraBindings::Validate(engine::ContentCheck& check) const {
  for (const CameraIDEntry& entry : Cameras) check.ExpectSet(entry.Camera, *this, "Camera");
}

void CamerasInitSystem::Init() {
  for (const CameraIDEntry& entry : _cameraBindings->Cameras)
    GetWorld().NewEntity(VirtualCamera{entry.ID, entry.Camera});
}

void CameraSwitchSystem::Run() {
  for (auto [request, signal] : _filter) {
    // Goes through all cameras without stopping at a match: an id that no entity has leaves them
    // all disabled, and a shared id enables each camera that has it.
    for (auto [entity, camera] : _cameras) {
      camera.Camera->SetEnabled(camera.id == signal.CameraId);
      if (camera.id != signal.CameraId) continue;
      // Both targets are overwritten even if the signal left them empty, so nothing stays from an
      // earlier switch.
      camera.Camera->lookAt = signal.LookAt;
      camera.Camera->follow = signal.Follow;
    }
    // Without this the same request would be applied again on each run.
    request.Remove<SwitchCameraSignal>();
  }
}

void CameraUtilsProvider::Describe(engine::Fields& fields) { fields("cameraBindings", _cameraBindings); }

void CameraUtilsProvider::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(_cameraBindings, *this, "cameraBindings");
}

std::unique_ptr<ecs::SystemGroup> CameraUtilsProvider::GetSystems(ecs::World& world, ecs::SystemGroup& /*endFrame*/,
                                                                  ecs::SystemGroup& /*mainSystems*/) {
  auto group = std::make_unique<ecs::SystemGroup>(world, "CameraUtils");
  group->Add<CamerasInitSystem>(_cameraBindings).Add<CameraSwitchSystem>();
  return group;
}

void LandscapeCameraDistanceMultiplier::Describe(engine::Fields& fields) {
  fields("virtualCameras", virtualCameras);
  fields("landscapeOrientationCameraDistanceMultiplier", landscapeOrientationCameraDistanceMultiplier);
}

void LandscapeCameraDistanceMultiplier::OnStart() {
  if (virtualCameras.empty()) {
    const auto all = Owner().GetComponentsInChildren<engine::VirtualCamera>(engine::Search::IncludeInactive);
    virtualCameras.assign(all.begin(), all.end());
  }
  // Taken once, before the first Apply, and in the order of the cameras, as Apply pairs the two
  // lists by index.
  for (const auto& camera : virtualCameras) _defaultFollowOffsets.push_back(camera->followOffset);
  Apply();
}

// The height counts too, as a window can turn landscape by losing height alone.
void LandscapeCameraDistanceMultiplier::OnUpdate() {
  if (engine::Screen().Size() != _screenSize) Apply();
}

// Scales from the stored offsets, not the current ones, so repeated turns don't add up: at 0.6 an
// offset of 10 becomes 6 in landscape and 10 again in portrait.
void LandscapeCameraDistanceMultiplier::Apply() {
  _screenSize = engine::Screen().Size();
  const bool isLandscape = engine::Screen().Orientation() == engine::ScreenOrientation::Landscape;
  const float multiplier = isLandscape ? landscapeOrientationCameraDistanceMultiplier : 1;
  for (size_t i = 0; i < virtualCameras.size(); ++i)
    virtualCameras[i]->followOffset = _defaultFollowOffsets[i] * multiplier;
}

void FramingLimits::Describe(engine::Fields& fields) {
  fields("margin", margin);
  fields("maxShift", maxShift);
  fields("maxPullBack", maxPullBack);
}

void GoalFraming::Describe(engine::Fields& fields) {
  fields("reach", reach);
  fields("targetReach", targetReach);
  fields("clearOfControls", clearOfControls);
  fields("portrait", portrait);
  fields("landscape", landscape);
}

void GoalFraming::Validate(engine::ContentCheck& check) const {
  // Zero is valid and rules out that movement.
  const auto isOutward = [](const FramingLimits& limits) { return limits.maxShift >= 0 && limits.maxPullBack >= 0; };
  check.Expect(reach >= 0 && targetReach >= 0 && isOutward(portrait) && isOutward(landscape), *this,
               "distances must not be negative");
}

const FramingLimits& GoalFraming::Current() const {
  return engine::Screen().Orientation() == engine::ScreenOrientation::Landscape ? landscape : portrait;
}

}  // namespace shell
