// Flat-shaded triangles in memory. Colours are still names here, so one mesh serves every palette.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// From the name of a palette colour to the name of the one that stands in for it.
struct Recolor : std::map<std::string, std::string> {
  using map::map;
};

// The name that stands in for `color`, which is `color` itself unless it is replaced.
const std::string& Recolored(const std::string& color, const Recolor& recolor);

struct Surface {
  uint16_t Color = 0;  // index into Mesh::Colors
  float Brightness = 1;
  float Glow = 0;  // 0 is lit by the scene, 1 shines by itself
};

struct MeshVertex {
  Vec3 Position;
  Vec3 Normal;
  Surface Look;
};

struct Mesh {
  std::vector<MeshVertex> Vertices;
  std::vector<uint32_t> Indices;  // three a triangle; cross(b - a, c - a) points outwards
  std::vector<std::string> Colors;
  Bounds Box;

  size_t TriangleCount() const { return Indices.size() / 3; }

  // The index of a colour, which is added if it is new.
  uint16_t ColorIndex(const std::string& name);
  // Adds a flat polygon as a fan about its first corner. One with no area is left out.
  void AddFace(std::span<const Vec3> corners, const Surface& look);
  // Adds a moved copy of another mesh. The matrix may mirror it.
  void Append(const Mesh& other, const Mat4& matrix, const Recolor& recolor = {});
};

// Turns normals as `matrix` turns surfaces; the results need normalising.
glm::mat3 NormalMatrix(const Mat4& matrix);
bool Mirrors(const Mat4& matrix);
// Appends triangles whose vertices begin at `base`, turned over if `flip` is set.
void AppendTriangles(std::vector<uint32_t>& to, std::span<const uint32_t> from, size_t base, bool flip);

}  // namespace engine
