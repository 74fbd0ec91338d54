/*
 * Bakes palette colours, brightness and contact shade into vertices, and keeps the result for each
 * pair of mesh and recolouring. Paint looks a mesh up and paints it only on a miss, while a change
 * of scheme empties the store. Append serves geometry that is merged: it moves, turns and tints a
 * copy on the processor.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Sides darken towards a model's foot, which seats it on the ground where no shadow falls.
constexpr float kContactDarkness = 0.16F;
constexpr float kContactHeight = 0.9F;  // metres

// On a model 2 m tall, a wall that doesn't glow gets 1 - 0.16 = 0.84 at the foot, 0.92 at 0.45 m
// and 1 from 0.9 m up. Faces that point straight up and full glow stay at 1.
float ContactShade(const MeshVertex& vertex, const Bounds& box) {
  // A lower model spreads the shade over its whole height; the lower limit keeps a flat one from
  // dividing by zero.
  const float reach = std::clamp(box.Size().y, 0.001F, kContactHeight);
  const float nearness = 1 - std::min((vertex.Position.y - box.Min.y) / reach, 1.0F);
  return 1 - kContactDarkness * nearness * (1 - std::max(vertex.Normal.y, 0.0F)) * (1 - vertex.Look.Glow);
}

// The conversion to bytes truncates, so adding 0.5 rounds to the nearest: 254.7 becomes 255.
glm::u8vec4 ToBytes(Vec4 color) { return glm::clamp(color, 0.0F, 255.0F) + 0.5F; }

PaintedMesh PaintMesh(const Mesh& mesh, const Recolor& recolor, const ColorScheme& scheme) {
  std::vector<Vec4> colors;
  colors.reserve(mesh.Colors.size());
  for (const std::string& name : mesh.Colors) colors.push_back(scheme.Resolve(Recolored(name, recolor)));

  PaintedMesh painted;
  const auto halfOf = [&](const MeshVertex& vertex) -> Geometry& {
    return colors[vertex.Look.Color].a < 1 ? painted.Transparent : painted.Solid;
  };
  std::vector<uint32_t> moved;
  moved.reserve(mesh.Vertices.size());
  for (const MeshVertex& vertex : mesh.Vertices) {
    const Vec4 light(Vec3(vertex.Look.Brightness * ContactShade(vertex, mesh.Box)), 1);
    Geometry& half = halfOf(vertex);
    // The vertex's index within its own half. If only the third of four vertices is transparent,
    // `moved` is 0, 1, 0, 2.
    moved.push_back(static_cast<uint32_t>(half.Vertices.size()));
    half.Vertices.push_back({vertex.Position, glm::round(Vec4(vertex.Normal, vertex.Look.Glow) * 127.0F),
                             ToBytes(colors[vertex.Look.Color] * light * 255.0F)});
  }
  // Each index follows its own vertex, so the three corners of a triangle must all be solid or all
  // transparent.
  for (const uint32_t index : mesh.Indices) halfOf(mesh.Vertices[index]).Indices.push_back(moved[index]);
  return painted;
}

}  // namespace

void Geometry::Clear() {
  Vertices.clear();
  Indices.clear();
}

void Geometry::Append(const Geometry& other, const DrawItem& item) {
  const size_t first = Vertices.size();
  // A mirroring matrix reverses the winding of triangles, which matters where back faces are
  // culled.
  AppendTriangles(Indices, other.Indices, first, Mirrors(item.Matrix));
  Vertices.insert(Vertices.end(), other.Vertices.begin(), other.Vertices.end());

  const glm::mat3 normalMatrix = NormalMatrix(item.Matrix);
  const bool tinted = item.Tint != Vec4(1);
  const int glow = static_cast<int>(item.Glow * 127);
  glm::i8vec4 original(0);
  glm::i8vec4 turned(0);
  for (PaintedVertex& vertex : std::span(Vertices).subspan(first)) {
    // The corners of a face follow each other and share their normal.
    if (vertex.NormalAndGlow != original) {
      original = vertex.NormalAndGlow;
      const Vec3 normal = normalMatrix * Vec3(original);
      // Scaling changes a normal's length, so it is brought back to 127. Glow is capped because a
      // sum such as 100 + 64 doesn't fit in a signed byte.
      turned = {normal * (127 / std::max(glm::length(normal), 1e-12F)), std::min(original.w + glow, 127)};
    }
    vertex.Position = item.Matrix * Vec4(vertex.Position, 1);
    vertex.NormalAndGlow = turned;
    if (tinted) vertex.Color = ToBytes(Vec4(vertex.Color) * item.Tint);
  }
}

bool Painter::SetScheme(const ColorScheme& scheme) {
  // Only names are compared, so a scheme with the same name keeps the painted meshes.
  const bool changed = scheme.Name != _scheme.Name;
  _scheme = scheme;
  if (changed) _painted.clear();
  return changed;
}

// The mesh's address is the key. The returned reference holds until SetScheme drops the painted
// meshes, as adding to these maps moves no entries.
const PaintedMesh& Painter::Paint(const DrawItem& item) {
  static const Recolor kUnchanged;
  const Recolor& recolor = item.Colors != nullptr ? *item.Colors : kUnchanged;
  auto& variants = _painted[item.Source];
  if (const auto found = variants.find(recolor); found != variants.end()) return found->second;

  PaintedMesh painted = PaintMesh(*item.Source, recolor, _scheme);
  // The count isn't reset with the scheme, so an Id never comes to mean another mesh.
  painted.Id = _count++;
  return variants.emplace(recolor, std::move(painted)).first->second;
}

}  // namespace engine
