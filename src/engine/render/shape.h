// The solids that models are made of, and how each becomes triangles.
#pragma once

#include <string>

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
};

// A solid centred on the origin that fills the box `size`.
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
};

// The result is closed, whatever the jitter, and the same for the same shape.
Mesh BuildShape(const Shape& shape);

}  // namespace engine
