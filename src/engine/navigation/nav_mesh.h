// Where on the floors an agent can stand and how it gets about there, on Detour. It knows nothing of the scene.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/tile_baker.h"

namespace engine {

// Polygons and islands are valid until the mesh next changes.
using PolygonId = uint32_t;

struct MeshPoint {
  PolygonId Polygon = 0;
  Vec3 Position{0};  // at the floor's true height
  Vec3 Normal{0, 1, 0};
};

// The polygons that a walk passes over, starting with the one that the walker is on.
using Corridor = std::vector<PolygonId>;

class NavMesh {
 public:
  explicit NavMesh(const BakeSettings& settings);
  ~NavMesh();

  const BakeSettings& Settings() const;

  // Makes the mesh that of these solids, baking only the tiles whose solids differ. Returns whether any did.
  bool Update(const std::vector<const BakeSolid*>& solids);

  // An island is a stretch of mesh that hangs together. They are numbered from 0.
  int IslandCount() const;
  int IslandOf(PolygonId polygon) const;

  // The nearest point within `reach`, on an accepted island if a test is given. Height counts double, so that the
  // floor a point is on wins over those above and below. Pockets too small to walk in are passed over.
  std::optional<MeshPoint> Nearest(Vec3 point, float reach, const std::function<bool(int)>& accept = {}) const;

  Corridor FindCorridor(const MeshPoint& from, const MeshPoint& to) const;
  // The turning points of the shortest walk through a corridor, ending with `to`. Straightens the corridor as well.
  void FindCorners(const MeshPoint& from, Vec3 to, Corridor& corridor, std::vector<Vec3>& corners) const;

  // Goes to a point on the straight way to the next corner, and drops the polygons that are passed.
  MeshPoint Advance(Vec3 point, Corridor& corridor) const;

  // Goes towards `target`, sliding along the mesh's edge. A corridor that is not empty is kept in step.
  MeshPoint Slide(const MeshPoint& from, Vec3 target, Corridor& corridor) const;

 private:
  struct Tiles;
  std::unique_ptr<Tiles> _tiles;
};

}  // namespace engine
