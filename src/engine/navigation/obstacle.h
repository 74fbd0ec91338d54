// Obstacles cut a hole in the navigation mesh for as long as they are enabled, and take it along when they move.
#pragma once

#include <optional>

#include "engine/content/enum.h"
#include "engine/navigation/tile_baker.h"
#include "engine/scene/listed.h"

namespace engine {

enum class ObstacleShape { Box, Cylinder };
ENGINE_DESCRIBE_ENUM(ObstacleShape, Box, Cylinder)

// A change holds from the agents' next update. The hole is wider than the obstacle by the surface's agent radius, and
// an agent that is caught in it is put at its edge.
class NavMeshObstacle final : public Listed<NavMeshObstacle> {
 public:
  ObstacleShape shape = ObstacleShape::Box;
  Vec3 center{};
  Vec3 size = kOne;  // of a cylinder: its diameter and its height, in X and Y

  void Describe(Fields& fields) override;

  // What it takes out of the mesh.
  const BakeSolid& Solid();

 private:
  void OnCreate() override { WatchTransform(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;

  std::optional<BakeSolid> _solid;
  bool _hasMoved = false;
};

}  // namespace engine
