// Asking for a view by name: which camera, aimed at which of the level's targets, blended in which way.
#pragma once

#include <memory>

#include "frame/view.h"
#include "shell/camera/cameras.h"

namespace shell {

enum class CameraId { DefaultCamera = 0, MinesCamera = 1, TutorialCamera1 = 2, BuildingCamera = 3 };
ENGINE_DESCRIBE_ENUM(CameraId, DefaultCamera, MinesCamera, TutorialCamera1, BuildingCamera)

enum class CameraTargetId {
  DefaultCameraTarget = 0,
  WoodCutterUnlockable = 1,
  CementMixerUnlockable = 2,
  UpgradeTable = 3,
  FurnaceUnlockable = 4,
  WoodCarrier = 5,
  Building = 6,
};
ENGINE_DESCRIBE_ENUM(CameraTargetId, DefaultCameraTarget, WoodCutterUnlockable, CementMixerUnlockable, UpgradeTable,
                     FurnaceUnlockable, WoodCarrier, Building)

// Lives until the end of the list.
struct CameraSwitchSignal {
  CameraTargetId targetId = CameraTargetId::DefaultCameraTarget;
  CameraId cameraId = CameraId::DefaultCamera;
  engine::BlendStyle VistrelBlend = engine::BlendStyle::Cut;
  float BlendTime = 0;  // seconds; 0 for the default
};

struct CameraTarget {
  CameraTargetId Id = CameraTargetId::DefaultCameraTarget;
  engine::Ref<engine::SceneObject> Target;
};

// On the target that the latest switch aimed at.
struct CurrentCameraTarget {};

class CameraTargetTemplate final : public frame::ViewElement {
 public:
  CameraTargetId targetId = CameraTargetId::DefaultCameraTarget;
  engine::Ref<engine::SceneObject> targetTransform;  // its own object if not set

  void Describe(engine::Fields& fields) override;

 private:
  void OnSpawn(ecs::Entity entity, ecs::World& world) override;
};

class CameraSwitcher final : public ecs::RunSystem {
 public:
  static constexpr float DefaultBlendTime = 2;  // seconds

  void Run() override;

 private:
  void Switch(const CameraSwitchSignal& signal);
  void SetVistrelBlend(const CameraSwitchSignal& signal) const;

  ecs::Filter<CameraSwitchSignal> _signal{this};
  ecs::Filter<CameraTarget> _targets{this};
  ecs::Filter<VirtualCamera> _cameras{this};
};

class CameraSwitcherServiceProvider final : public engine::Asset, public frame::ISystemsProvider {
 public:
  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override;
};

}  // namespace shell
