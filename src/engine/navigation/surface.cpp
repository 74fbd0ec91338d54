/*
 * Sorts the colliders below a surface into floors, blockers and flights of stairs, and hands them
 * over to be built into the shared map. The layer of each collider decides which it becomes. The
 * lists are kept afterwards, because the map is put together from them again whenever something
 * else changes.
 */
#include "engine/navigation/surface.h"

#include <algorithm>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/navigation/agent.h"
#include "engine/navigation/navigation_world.h"
#include "engine/navigation/obstacle.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

bool IsOn(const Collider& collider, const std::vector<std::string>& layers) { return Contains(layers, collider.layer); }

// Things that move by themselves are left out: a body, an agent or an obstacle baked in here would
// leave a hole where it once stood.
bool IsScenery(const Collider& collider) {
  const SceneObject& object = collider.Owner();
  return collider.IsLive() && !collider.isTrigger && !object.IsBeingDestroyed() && collider.Body() == nullptr &&
         object.GetComponentInParent<NavMeshAgent>() == nullptr &&
         object.GetComponentInParent<NavMeshObstacle>() == nullptr;
}

// Both ends lie on the box's top face, in the middle of its edges across Z. An unturned box at the
// origin with half size (1, 0.5, 3) is climbed from (0, 0.5, -3) to (0, 0.5, 3).
Flight FlightOf(const Collider& stairs) {
  const Vec3 half = stairs.WorldShape().HalfSize;
  const ShapePose& pose = stairs.WorldPose();
  return {pose.Position + pose.Rotation * Vec3(0, half.y, -half.z),
          pose.Position + pose.Rotation * Vec3(0, half.y, half.z)};
}

}  // namespace

void NavMeshSurface::Describe(Fields& fields) {
  fields("floorLayers", floorLayers);
  fields("stairsLayers", stairsLayers);
  fields("ignoredLayers", ignoredLayers);
  fields("agentRadius", settings.AgentRadius);
  fields("agentHeight", settings.AgentHeight);
  fields("stepHeight", settings.StepHeight);
  fields("maxSlope", settings.MaxSlope);
  fields("cellSize", settings.CellSize);
}

void NavMeshSurface::Validate(ContentCheck& check) const {
  check.Expect(settings.CellSize >= 0.05F && settings.CellSize <= 1, *this, "`cellSize` must be from 0.05 to 1");
  check.Expect(settings.AgentRadius >= 0 && settings.AgentHeight > 0, *this, "the agent's size must be positive");
  check.Expect(settings.AgentRadius <= 2, *this, "`agentRadius` must be at most 2");
  // Inactive colliders are checked too, since they may be switched on before a later build.
  for (const Collider* collider : Owner().GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
    const bool isBox = dynamic_cast<const BoxCollider*>(collider) != nullptr;
    check.Expect(isBox || !IsOn(*collider, stairsLayers), *collider, "stairs must be a BoxCollider");
  }
}

void NavMeshSurface::BuildNavMesh() {
  if (!IsLive()) return;
  // Collected from scratch each time. Equal triangles give equal fingerprints, so this alone
  // causes no new bake.
  _solids.clear();
  _flights.clear();
  for (const Collider* collider : Owner().GetComponentsInChildren<Collider>()) {
    if (IsScenery(*collider) && !IsOn(*collider, ignoredLayers)) Collect(*collider);
  }
  Navigation().Build(*this);
}

void NavMeshSurface::OnDisable() { Navigation().Remove(*this); }

void NavMeshSurface::Collect(const Collider& collider) {
  // Stairs are tested first, so a layer listed as both stairs and floor is climbed and adds
  // nothing to the mesh.
  if (IsOn(collider, stairsLayers)) {
    Require(collider.WorldShape().Form == CollisionShape::Kind::Box, "the stairs {} are no box", collider.Path());
    _flights.push_back(FlightOf(collider));
    return;
  }
  _solids.emplace_back(IsOn(collider, floorLayers) ? BakeSolid::Role::Floor : BakeSolid::Role::Blocker,
                       collider.WorldShape().WorldTriangles(collider.WorldPose()));
}

}  // namespace engine
