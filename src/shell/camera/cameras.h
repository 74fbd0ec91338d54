// The scene's virtual cameras as entities, and making one of them the live one.
#pragma once

#include <memory>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "frame/systems_provider.h"

namespace shell {

struct VirtualCamera {
  int id = 0;
  engine::Ref<engine::VirtualCamera> Camera;
};

// Lives until it has been handled. Gameplay sends a CameraSwitchSignal instead.
struct SwitchCameraSignal {
  engine::Ref<engine::SceneObject> LookAt;
  engine::Ref<engine::SceneObject> Follow;
  int CameraId = 0;
};

struct CameraIDEntry {
  int ID = 0;
  engine::Ref<engine::VirtualCamera> Camera;

  void Describe(engine::Fields& fields);
};

class CameraBindings final : public engine::Component {
 public:
  std::vector<CameraIDEntry> Cameras;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
};

class CamerasInitSystem final : public ecs::InitSystem {
 public:
  explicit CamerasInitSystem(engine::Ref<CameraBindings> bindings) : _cameraBindings(bindings) {}

  void Init() override;

 private:
  engine::Ref<CameraBindings> _cameraBindings;
};

class CameraSwitchSystem final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<SwitchCameraSignal> _filter{this};
  ecs::Filter<VirtualCamera> _cameras{this};
};

class CameraUtilsProvider final : public engine::Component, public frame::ISystemsProvider {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override;

 private:
  engine::Ref<CameraBindings> _cameraBindings;
};

// A landscape screen shows more to the sides, so the cameras come closer on it.
class LandscapeCameraDistanceMultiplier final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::VirtualCamera>> virtualCameras;  // all at and below its object if empty
  float landscapeOrientationCameraDistanceMultiplier = 0.6F;

  void Describe(engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Apply();

  engine::Int2 _screenSize{0};
  std::vector<engine::Vec3> _defaultFollowOffsets;  // one for each camera
};

// How far the view may move in one shape of screen, and the design pixels that it keeps free at each edge of the
// screen.
struct FramingLimits {
  engine::Margins margin;
  float maxShift = 3;     // metres that the view may lean away from the player
  float maxPullBack = 0;  // and that it may stand back, to fit more of what he must reach

  void Describe(engine::Fields& fields);
};

// Beside a virtual camera that follows the player: how far the game may move it to show what he must reach.
class GoalFraming final : public engine::Component {
 public:
  float reach = 6;         // metres from the player to the zones that are framed
  float targetReach = 12;  // and to where the tutorial's arrow leads
  // Whether what the player must see keeps clear of the controls on the screen where they stand, and the view stays
  // as it is while a screen's backdrop hides the world; if not, the margins alone keep it clear of them.
  bool clearOfControls = false;
  FramingLimits portrait;
  FramingLimits landscape;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  const FramingLimits& Current() const;
};

}  // namespace shell
