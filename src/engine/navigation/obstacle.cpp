/*
 * Turns an obstacle's shape into a blocking solid for the navigation map, and marks the map as
 * changed when the obstacle comes, goes or moves. The solid is made only when the map asks for it,
 * and then kept.
 */
#include "engine/navigation/obstacle.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/content/fields.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/collision_shape.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kMoveThreshold = 0.1F;  // metres; a wobble smaller than this is not worth a bake

bool IsAboutThere(Vec3 a, Vec3 b) { return glm::distance(a, b) < kMoveThreshold; }

}  // namespace

void NavMeshObstacle::Describe(Fields& fields) {
  fields("shape", shape);
  fields("center", center);
  fields("size", size);
}

const BakeSolid& NavMeshObstacle::Solid() {
  if (!std::exchange(_hasMoved, false) && _solid) return *_solid;

  CollisionShape form = CollisionShape::Box(size * Owner().Scale());
  if (shape == ObstacleShape::Cylinder) form.Form = CollisionShape::Kind::Capsule;  // whose prism has flat ends
  std::vector<Vec3> triangles = form.WorldTriangles({Owner().TransformPoint(center), Owner().Rotation()});
  // Compared with the solid in use, not with the last position, so slow drifting adds up: after
  // steps of 0.04 metres the third, at 0.12, replaces it. Until then the old fingerprint stands
  // and no tile is baked.
  if (!_solid || !std::ranges::equal(triangles, _solid->Triangles, IsAboutThere)) {
    _solid.emplace(BakeSolid::Role::Blocker, std::move(triangles));
  }
  return *_solid;
}

void NavMeshObstacle::OnEnable() {
  Listed::OnEnable();
  _solid.reset();
  Navigation().MarkChanged();
}

void NavMeshObstacle::OnDisable() {
  Listed::OnDisable();
  Navigation().MarkChanged();
}

void NavMeshObstacle::OnTransformChanged() {
  _hasMoved = true;
  if (IsLive()) Navigation().MarkChanged();
}

}  // namespace engine
