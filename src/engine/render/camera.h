// The camera that the world is seen through, and conversions between the world and the screen.
// Screen points are pixels from the bottom left, viewport points run from 0 to 1, and the z of either is metres in
// front of the camera. Nothing here needs a graphics context.
#pragma once

#include "engine/render/snapshot.h"
#include "engine/scene/listed.h"

namespace engine {

// Projects many points onto the screen from one place, with the view worked out once: as `Camera::WorldToScreenPoint`.
class ScreenProjection {
 public:
  ScreenProjection(Vec3 position, Quat rotation, Vec2 halfExtent, Vec2 screenSize);
  Vec3 operator()(Vec3 world) const;

 private:
  glm::mat3 _toLocal;
  Vec3 _position;
  Vec2 _middle;    // of the screen
  Vec2 _perSlope;  // pixels for each unit of sideways over forward distance
};

// Looks along its object's forward direction.
class Camera final : public Listed<Camera> {
 public:
  float fieldOfView = 40;             // degrees from the bottom of the screen to the top
  float narrowestAspect = 9.0F / 16;  // a narrower screen shows more above and below instead of less at the sides
  float nearClip = 0.5F;
  float farClip = 200;

  // The live camera that was enabled last, or null.
  static Camera* Main() { return Newest(); }

  void Describe(Fields& fields) override;
  void Validate(ContentCheck& check) const override;

  Viewpoint ViewpointFor(Int2 screenSize) const;

  // A point behind the camera has a negative z, and is mirrored through the middle of the screen.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // As it would be seen from elsewhere, turned so and with that field of view.
  Vec3 WorldToScreenPointFrom(Vec3 world, Vec3 position, Quat rotation, float degrees) const;
  ScreenProjection ScreenProjectionFrom(Vec3 position, Quat rotation, float degrees) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  static Vec3 ScreenToViewportPoint(Vec3 screen);
  static Vec3 ViewportToScreenPoint(Vec3 viewport);

  // Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

 private:
  // Half the width and height of the view, one metre in front of the camera.
  Vec2 HalfExtent(Int2 screenSize) const { return HalfExtent(screenSize, fieldOfView); }
  Vec2 HalfExtent(Int2 screenSize, float degrees) const;
  Vec3 ViewportPointFrom(Vec3 world, Vec3 position, Quat rotation, float degrees) const;
};

}  // namespace engine
