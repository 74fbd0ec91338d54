/*
 * Converts between world, viewport and screen points for a perspective view. Each conversion rests
 * on HalfExtent, so the projection matrix, the projections and the ways back agree. A world point
 * is turned into camera space with the conjugate rotation and divided by its forward distance, and
 * the way back multiplies by that distance. ViewpointFor uses the size it is given, whereas the
 * other methods ask Screen() for the current one.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/application.h"

namespace engine {

void Camera::Describe(Fields& fields) {
  fields("fieldOfView", fieldOfView);
  fields("narrowestAspect", narrowestAspect);
  fields("nearClip", nearClip);
  fields("farClip", farClip);
}

void Camera::Validate(ContentCheck& check) const {
  // At 180 degrees the tangent in HalfExtent has no finite value.
  check.Expect(fieldOfView > 0 && fieldOfView < 180, *this, "`fieldOfView` must be between 0 and 180");
  check.Expect(nearClip > 0 && nearClip < farClip, *this, "`nearClip` must be between 0 and `farClip`");
}

Viewpoint Camera::ViewpointFor(Int2 screenSize) const {
  // glm takes the frustum's edges on the near plane, while HalfExtent measures at one metre, hence
  // the factor.
  const Vec2 half = HalfExtent(screenSize) * nearClip;
  // glm::translate multiplies on the right, so a point is first moved by the camera's position and
  // then turned.
  return {glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position()),
          glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  return ViewportPointFrom(world, Owner().Position(), Owner().Rotation(), fieldOfView);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

// A 1920x1080 screen at 90 degrees has a half extent of (1.78, 1), which gives 540 pixels per unit
// of slope on both axes. A point 1 m to the right and 2 m ahead then lands at x = 960 + 0.5 * 540
// = 1230.
ScreenProjection::ScreenProjection(Vec3 position, Quat rotation, Vec2 halfExtent, Vec2 screenSize)
    : _toLocal(glm::mat3_cast(glm::conjugate(rotation))),
      _position(position),
      _middle(screenSize * 0.5F),
      _perSlope(screenSize * 0.5F / halfExtent) {}

Vec3 ScreenProjection::operator()(Vec3 world) const {
  const Vec3 local = _toLocal * (world - _position);
  // A point level with the camera has no slope, so the middle of the screen stands in for a
  // division by zero.
  return {local.z == 0 ? _middle : _middle + Vec2(local) / local.z * _perSlope, local.z};
}

Vec3 Camera::WorldToScreenPointFrom(Vec3 world, Vec3 position, Quat rotation, float degrees) const {
  return ScreenProjectionFrom(position, rotation, degrees)(world);
}

ScreenProjection Camera::ScreenProjectionFrom(Vec3 position, Quat rotation, float degrees) const {
  return {position, rotation, HalfExtent(Screen().Size(), degrees), Vec2(Screen().Size())};
}

Vec3 Camera::ViewportPointFrom(Vec3 world, Vec3 position, Quat rotation, float degrees) const {
  const Vec3 local = glm::conjugate(rotation) * (world - position);
  const Vec2 fromMiddle = local.z == 0 ? Vec2(0) : Vec2(local) / (HalfExtent(Screen().Size(), degrees) * local.z);
  return {fromMiddle * 0.5F + 0.5F, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  // With a forward part of 1, scaling by the viewport's z gives a depth, not a distance along the
  // ray. A z of 0 gives the camera's own position for any x and y.
  const Vec3 direction((Vec2(viewport) * 2.0F - 1.0F) * HalfExtent(Screen().Size()), 1);
  return Owner().Position() + Owner().Rotation() * (direction * viewport.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) { return screen / Vec3(Screen().Size(), 1); }

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) { return viewport * Vec3(Screen().Size(), 1); }

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 far = ScreenToWorldPoint({screen, farClip});
  return {ScreenToWorldPoint({screen, nearClip}), Normalized(far - Owner().Position())};
}

Vec2 Camera::HalfExtent(Int2 screenSize, float degrees) const {
  const float aspect = static_cast<float>(screenSize.x) / static_cast<float>(screenSize.y);
  // On a 1000x2000 screen the aspect is 0.5, so the width is held at that of 0.5625 and the height
  // grows to 1.125 times the tangent. The screen's height must not be 0.
  const float width = std::tan(glm::radians(degrees) / 2) * std::max(aspect, narrowestAspect);
  return {width, width / aspect};
}

}  // namespace engine
