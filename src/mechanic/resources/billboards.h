// Keeps widgets that stand in the world, such as counters and markers, face-on to the camera.
#pragma once

#include "engine/scene/scene_object.h"

namespace engine {
class Camera;
}  // namespace engine

namespace mechanic {

class RotateTowardsCamera final : public engine::Component {
 public:
  bool rotateOnceOnStart = false;

  void Describe(engine::Fields& fields) override;

  // Lays the object in the camera's plane, upright on the screen. Does nothing without a camera.
  static void ProjectToCameraPlaneFull(engine::SceneObject& transform, const engine::Camera* camera);

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  engine::Ref<engine::Camera> _mainCamera;
};

// Also hangs the widget in front of a point, on the camera's side of it.
class RotateTowardsCameraAroundPoint final : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> rotationOrigin;
  float distanceOffset = 0;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  void ProjectToCameraPlaneFull(engine::SceneObject& transform, const engine::Camera* camera) const;

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace mechanic
