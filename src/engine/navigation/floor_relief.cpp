#include "engine/navigation/floor_relief.h"

#include <cmath>

namespace engine {
namespace {

using Triangle = std::array<Vec3, 3>;

constexpr float kSmallestFace = 0.001F;  // twice the square metres that it covers, seen from above

Vec3 Across(const Triangle& face) { return glm::cross(face[1] - face[0], face[2] - face[0]); }

// The height of a face above or below a point, if it is there. Neighbours overlap a little, to leave no crack.
std::optional<float> HeightOn(const Triangle& face, Vec3 point) {
  constexpr float kOverlap = 1e-5F;
  const Vec3 offset = point - face[0];
  const float area = Across(face).y;
  const float u = glm::cross(offset, face[2] - face[0]).y / area;
  const float v = glm::cross(face[1] - face[0], offset).y / area;
  if (u < -kOverlap || v < -kOverlap || u + v > 1 + kOverlap) return std::nullopt;
  return face[0].y + u * (face[1].y - face[0].y) + v * (face[2].y - face[0].y);
}

}  // namespace

FloorRelief::FloorRelief(const std::vector<const BakeSolid*>& solids, const Bounds& area) {
  for (const BakeSolid* solid : solids) {
    if (solid->Use != BakeSolid::Role::Floor) continue;
    for (size_t i = 0; i < solid->Triangles.size(); i += 3) {
      const Triangle face{solid->Triangles[i], solid->Triangles[i + 1], solid->Triangles[i + 2]};
      Bounds box;
      for (const Vec3 corner : face) box.Encapsulate(corner);
      if (Across(face).y > kSmallestFace && box.Intersects(area)) _faces.push_back(face);
    }
  }
}

std::optional<FloorSample> FloorRelief::Sample(Vec3 point, float reach) const {
  std::optional<FloorSample> top;
  for (const Triangle& face : _faces) {
    const std::optional<float> height = HeightOn(face, point);
    if (!height || std::abs(*height - point.y) > reach || (top && *height <= top->Height)) continue;
    top = FloorSample{*height, glm::normalize(Across(face))};
  }
  return top;
}

}  // namespace engine
