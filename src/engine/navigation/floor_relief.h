// The true shape of the floors in one tile, which the polygons of the navigation mesh follow only roughly.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/navigation/tile_baker.h"

namespace engine {

struct FloorSample {
  float Height = 0;
  Vec3 Normal = kUp;
};

class FloorRelief {
 public:
  FloorRelief() = default;

  // Keeps those faces of the floors among the solids that look upwards and reach into the area.
  FloorRelief(const std::vector<const BakeSolid*>& solids, const Bounds& area);

  // The topmost face that lies no further than `reach` above or below the point.
  std::optional<FloorSample> Sample(Vec3 point, float reach) const;

 private:
  std::vector<std::array<Vec3, 3>> _faces;
};

}  // namespace engine
