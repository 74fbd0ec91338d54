// The shapes that ground is made of: faceted lawns, and patches and trails that follow a curve and end in a rim.
#pragma once

#include "engine/render/shape.h"

namespace engine {

// These lie in the plane y = 0, face up and are open underneath.
Mesh BuildLawn(const Shape& shape);
Mesh BuildPatch(const Shape& shape);
Mesh BuildTrail(const Shape& shape);

}  // namespace engine
