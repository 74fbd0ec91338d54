/*
 * Builds up a mesh from flat faces and from moved copies of other meshes. Faces don't share
 * vertices, so each can carry its own normal and look. A copy joins in three steps: colours are
 * mapped by name, triangles are shifted past the vertices already there, and the vertices are
 * moved. Mirroring is found from the matrix and made up for in both the winding and the normals.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

const std::string& Recolored(const std::string& color, const Recolor& recolor) {
  const auto found = recolor.find(color);
  return found == recolor.end() ? color : found->second;
}

uint16_t Mesh::ColorIndex(const std::string& name) {
  auto found = std::ranges::find(Colors, name);
  if (found == Colors.end()) found = Colors.insert(Colors.end(), name);
  return static_cast<uint16_t>(found - Colors.begin());
}

void Mesh::AddFace(std::span<const Vec3> corners, const Surface& look) {
  constexpr float kSmallestArea = 1e-10F;
  Vec3 area(0);
  for (size_t i = 2; i < corners.size(); ++i) {
    // Summed over the fan, this is twice the area along the normal; parts that fold back cancel
    // out.
    area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  if (glm::length(area) < kSmallestArea) return;

  const auto first = static_cast<uint32_t>(Vertices.size());
  const Vec3 normal = glm::normalize(area);
  for (const Vec3& corner : corners) {
    Vertices.push_back({corner, normal, look});
    Box.Encapsulate(corner);
  }
  for (uint32_t i = 2; i < corners.size(); ++i) Indices.insert(Indices.end(), {first, first + i - 1, first + i});
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, const Recolor& recolor) {
  std::vector<uint16_t> colors;
  colors.reserve(other.Colors.size());
  for (const std::string& name : other.Colors) colors.push_back(ColorIndex(Recolored(name, recolor)));

  // Comes before the vertices are added, because their count so far is the base of the new
  // indices.
  AppendTriangles(Indices, other.Indices, Vertices.size(), Mirrors(matrix));
  const glm::mat3 normalMatrix = NormalMatrix(matrix);
  for (MeshVertex vertex : other.Vertices) {
    vertex.Position = matrix * Vec4(vertex.Position, 1);
    vertex.Normal = glm::normalize(normalMatrix * vertex.Normal);
    vertex.Look.Color = colors[vertex.Look.Color];
    Vertices.push_back(vertex);
    Box.Encapsulate(vertex.Position);
  }
}

glm::mat3 NormalMatrix(const Mat4& matrix) {
  // The cofactors, unlike the inverse, exist for a flattened object too.
  const glm::mat3 axes(matrix);
  const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
  // Mirroring in X gives cofactors of (1, -1, -1); the sign turns them into (-1, 1, 1), so normals
  // keep pointing outwards.
  return Mirrors(matrix) ? -cofactors : cofactors;
}

bool Mirrors(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

void AppendTriangles(std::vector<uint32_t>& to, std::span<const uint32_t> from, size_t base, bool flip) {
  const size_t start = to.size();
  const auto offset = static_cast<uint32_t>(base);
  to.resize(start + from.size());
  for (size_t i = 0; i < from.size(); i += 3) {
    to[start + i] = from[i] + offset;
    to[start + i + 1] = from[i + (flip ? 2 : 1)] + offset;
    to[start + i + 2] = from[i + (flip ? 1 : 2)] + offset;
  }
}

}  // namespace engine
