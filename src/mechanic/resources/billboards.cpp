/*
 * Turns widgets to the camera in each late update by copying its rotation. The second component
 * borrows the turn of the first and then also moves its object. Both look up the main camera once,
 * in OnStart, and leave the object as it is if there is none.
 */
#include "mechanic/resources/billboards.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/render/camera.h"

namespace mechanic {

void RotateTowardsCamera::Describe(engine::Fields& fields) { fields("rotateOnceOnStart", rotateOnceOnStart); }

void RotateTowardsCamera::ProjectToCameraPlaneFull(engine::SceneObject& transform, const engine::Camera* camera) {
  if (camera != nullptr) transform.SetRotation(camera->Owner().Rotation());
}

void RotateTowardsCamera::OnStart() {
  _mainCamera = engine::Camera::Main();
  // With rotateOnceOnStart this is the turn that lasts, since the component then switches itself
  // off.
  ProjectToCameraPlaneFull(Owner(), _mainCamera.Get());
  if (rotateOnceOnStart) SetEnabled(false);
}

void RotateTowardsCamera::OnLateUpdate() { ProjectToCameraPlaneFull(Owner(), _mainCamera.Get()); }

void RotateTowardsCameraAroundPoint::Describe(engine::Fields& fields) {
  fields("rotationOrigin", rotationOrigin);
  fields("distanceOffset", distanceOffset);
}

void RotateTowardsCameraAroundPoint::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(rotationOrigin, *this, "rotationOrigin");
}

void RotateTowardsCameraAroundPoint::ProjectToCameraPlaneFull(engine::SceneObject& transform,
                                                              const engine::Camera* camera) const {
  if (camera == nullptr) return;
  RotateTowardsCamera::ProjectToCameraPlaneFull(transform, camera);
  // Forward has to be read after the turn, when it is the camera's own direction. With the origin
  // at z 10, a forward of +z and an offset of 2, the widget hangs at z 8.
  transform.SetPosition(rotationOrigin->Position() - transform.Forward() * distanceOffset);
}

void RotateTowardsCameraAroundPoint::OnStart() { _mainCamera = engine::Camera::Main(); }

void RotateTowardsCameraAroundPoint::OnLateUpdate() { ProjectToCameraPlaneFull(Owner(), _mainCamera.Get()); }

}  // namespace mechanic
