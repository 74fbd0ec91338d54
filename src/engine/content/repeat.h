// The `repeat` key of an object or of a piece of a model: where its copies stand.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/math.h"

namespace engine {

class Reader;

// Relative to the placement that the object itself gives.
struct RepeatedPlacement {
  Vec3 Offset{};
  float Turn = 0;  // degrees about the vertical
  float Scale = 1;
};

std::vector<RepeatedPlacement> ReadRepeat(const Node& repeat, Reader& reader);

}  // namespace engine
