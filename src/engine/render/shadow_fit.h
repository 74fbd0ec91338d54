// Aims the sun's shadow map at what the camera sees, so that shadows stay still while the camera moves.
#pragma once

#include "engine/render/snapshot.h"

namespace engine {

struct ShadowFit {
  Mat4 ViewProjection{1};  // world to the sun's clip space
  float Distance = 0;      // metres in front of the camera that are covered
  float TexelSize = 0;     // metres
};

// `resolution` is the map's width and height in texels.
ShadowFit FitShadows(const Viewpoint& eye, const Lighting& light, int resolution);

}  // namespace engine
