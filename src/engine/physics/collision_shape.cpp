/*
 * Builds collision shapes at world size and derives their bounds and triangles for a given pose.
 * The factories send every form but a mesh through Primitive, which keeps half sizes positive, and
 * the later steps rely on that. Triangles of those forms come from a footprint raised into a
 * prism, while a mesh uses its own list.
 */
#include "engine/physics/collision_shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kSmallestHalfSize = 0.001F;  // things that shrink to nothing keep a shape that can be collided
constexpr int kRoundSides = 12;

// The outline seen from above, running from +X towards +Z.
std::vector<Vec2> Footprint(const CollisionShape& shape) {
  const float x = shape.HalfSize.x;
  const float z = shape.HalfSize.z;
  if (shape.Form == CollisionShape::Kind::Box) return {{x, -z}, {x, z}, {-x, z}, {-x, -z}};

  const float step = 2 * kPi / kRoundSides;
  // Pushes the corners out so that the sides, not the corners, touch the circle. For a radius of
  // 0.5 the corners lie at about 0.518, and the prism encloses the round shape instead of cutting
  // into it.
  const float reach = x / std::cos(step / 2);
  std::vector<Vec2> outline;
  for (int side = 0; side < kRoundSides; ++side) {
    const float angle = step * (static_cast<float>(side) + 0.5F);
    outline.emplace_back(reach * std::cos(angle), reach * std::sin(angle));
  }
  return outline;
}

// Two triangles a side, then a fan from corner 0 for the top and the bottom, which needs a convex
// outline. A box gives 8 triangles for its sides and 4 for its ends.
std::vector<Vec3> Prism(const std::vector<Vec2>& outline, float halfHeight) {
  const auto top = [&](size_t i) { return Vec3(outline[i].x, halfHeight, outline[i].y); };
  const auto bottom = [&](size_t i) { return Vec3(outline[i].x, -halfHeight, outline[i].y); };
  std::vector<Vec3> corners;
  for (size_t i = 0; i < outline.size(); ++i) {
    const size_t next = (i + 1) % outline.size();
    corners.insert(corners.end(), {bottom(i), top(i), top(next), bottom(i), top(next), bottom(next)});
    // The fan has no triangle here, as two of its corners would both be corner 0.
    if (i == 0 || next == 0) continue;
    corners.insert(corners.end(), {top(0), top(next), top(i), bottom(0), bottom(i), bottom(next)});
  }
  return corners;
}

// Takes the absolute value first, so a negative scale gives the same shape as a positive one.
CollisionShape Primitive(CollisionShape::Kind form, Vec3 halfSize) {
  return {.Form = form, .HalfSize = glm::max(glm::abs(halfSize), kSmallestHalfSize)};
}

}  // namespace

CollisionShape CollisionShape::Box(Vec3 size) { return Primitive(Kind::Box, size / 2.0F); }

CollisionShape CollisionShape::Sphere(float radius) { return Primitive(Kind::Sphere, Vec3(radius)); }

CollisionShape CollisionShape::Capsule(float radius, float height) {
  // A capsule is never shorter than its two caps: a radius of 0.5 with a height of 0.6 gets a half
  // height of 0.5 and is a ball.
  return Primitive(Kind::Capsule, {radius, std::max(std::abs(height) / 2, std::abs(radius)), radius});
}

CollisionShape CollisionShape::Mesh(std::vector<Vec3> triangles) {
  return {.Form = Kind::Mesh, .Triangles = std::move(triangles)};
}

Bounds CollisionShape::WorldBounds(const ShapePose& pose) const {
  if (Form == Kind::Mesh) {
    Bounds bounds;
    for (const Vec3 corner : Triangles) bounds.Encapsulate(pose.Position + pose.Rotation * corner);
    return bounds;
  }
  // Every other form is a box, perhaps of no width, grown by a radius.
  const float radius = Form == Kind::Box ? 0 : HalfSize.x;
  const glm::mat3 axes = glm::mat3_cast(pose.Rotation);
  Vec3 reach(radius);
  // Each column is one of the shape's axes in the world, and its absolute value tells how far that
  // axis reaches along X, Y and Z. A capsule of radius 0.5 and half height 1, laid along X,
  // reaches 0.5 + 0.5 = 1 on X and 0.5 on the others.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * (HalfSize[axis] - radius);
  return {pose.Position - reach, pose.Position + reach};
}

std::vector<Vec3> CollisionShape::WorldTriangles(const ShapePose& pose) const {
  std::vector<Vec3> corners = Form == Kind::Mesh ? Triangles : Prism(Footprint(*this), HalfSize.y);
  for (Vec3& corner : corners) corner = pose.Position + pose.Rotation * corner;
  return corners;
}

}  // namespace engine
