// How walkers make room for each other. They only ever swerve and never wait, so no crowd can lock up.
#pragma once

#include <optional>
#include <span>

#include "engine/core/math.h"

namespace engine {

struct Walker {
  Vec3 Position{};
  Vec3 Velocity{};
  float Radius = 0;
};

// The level direction in which to pass the others, if any is in the way. It always gains ground in the direction of
// the walker's velocity.
std::optional<Vec3> GiveWay(const Walker& walker, Vec3 goal, std::span<const Walker> others);

}  // namespace engine
