// The solid forms that colliders and obstacles take, at their size in the world.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// Where a shape's centre is and how it is turned.
struct ShapePose {
  Vec3 Position{0};
  Quat Rotation = kIdentity;
};

struct CollisionShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };

  Kind Form = Kind::Box;
  Vec3 HalfSize{0};             // of every form but a mesh
  std::vector<Vec3> Triangles;  // of a mesh

  static CollisionShape Box(Vec3 size);
  static CollisionShape Sphere(float radius);
  // Upright; `height` includes both caps.
  static CollisionShape Capsule(float radius, float height);
  static CollisionShape Mesh(std::vector<Vec3> triangles);

  bool operator==(const CollisionShape&) const = default;

  Bounds WorldBounds(const ShapePose& pose) const;
  // Three corners a triangle, cross(b - a, c - a) pointing outwards. A round shape gives the prism around it.
  std::vector<Vec3> WorldTriangles(const ShapePose& pose) const;
};

}  // namespace engine
