// Meshes with their colours filled in, in the form that the graphics card reads.
#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/render/snapshot.h"

namespace engine {

struct PaintedVertex {
  Vec3 Position;
  glm::i8vec4 NormalAndGlow;  // 127 is 1
  glm::u8vec4 Color;
};

struct Geometry {
  std::vector<PaintedVertex> Vertices;
  std::vector<uint32_t> Indices;

  void Clear();
  // Adds a copy of `other`, placed and tinted as `item` says.
  void Append(const Geometry& other, const DrawItem& item);
};

struct PaintedMesh {
  int Id = 0;  // counts up in the order of painting
  Geometry Solid;
  Geometry Transparent;
};

// Paints each mesh once for each way in which it is recoloured.
class Painter {
 public:
  // Returns whether the scheme differs from the last one, in which case all painted meshes are dropped.
  bool SetScheme(const ColorScheme& scheme);
  const PaintedMesh& Paint(const DrawItem& item);

 private:
  ColorScheme _scheme;
  std::unordered_map<const Mesh*, std::map<Recolor, PaintedMesh>> _painted;
  int _count = 0;
};

}  // namespace engine
