// The solids that models are made of, and how each becomes triangles.
#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

// Spelt as in content.
enum class ShapeKind {
  box,
  cylinder,  // stands along Y, like the cone and the torus
  cone,
  sphere,
  wedge,  // a ramp: full height at +Z, none at -Z
  prism,  // a gable: its ridge runs along Z
  torus,
  lawn,   // a level rectangle of facets
  patch,  // level ground inside a closed curve
  trail,  // level ground along an open curve
};

// One step of the edge of a patch or a trail, outwards and down: a verge, a bank or a cliff.
struct RimBand {
  std::string color;
  float width = 0;
  float drop = 0;
  float jitter = 0;   // metres by which the width varies
  bool fade = false;  // from the colour inside it to its own
};

// A solid centred on the origin that fills the box `size`, or a piece of ground.
struct Shape {
  ShapeKind kind = ShapeKind::box;
  std::string color;
  Vec3 size{1};
  float bevel = 0;      // metres cut off the edges of a box or a cylinder
  float taper = 1;      // top size over bottom size of a box or a cylinder
  int sides = 8;        // facets round a cylinder, cone, sphere or torus
  float thickness = 0;  // metres across a torus's tube; 0 means its height
  float arc = 360;      // degrees kept of a cylinder, cone or torus, from +X towards +Z
  float jitter = 0;     // metres by which a corner may stray along each axis
  float shade = 0;      // how much the faces' brightness varies, 0 to 1
  float glow = 0;
  int seed = 0;
  std::vector<Vec2> points;  // X and Z that the curve of a patch or a trail runs through
  std::vector<RimBand> rim;
  float width = 1;  // of a trail, without its rim
  float facet = 1;  // metres between the corners of ground
};

// From -1 to 1, the same for the same point, seed and channel.
float ShapeNoise(Vec3 point, int seed, int channel);

// A solid is closed, whatever the jitter. The result is the same for the same shape.
Mesh BuildShape(const Shape& shape);

}  // namespace engine
