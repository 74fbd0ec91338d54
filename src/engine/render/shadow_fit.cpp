#include "engine/render/shadow_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float kStep = 4;          // metres; sizes change in steps, since any change makes the edges crawl
constexpr float kCasterReach = 40;  // metres towards the sun in which things out of view still cast shadows
constexpr float kFadeRoom = 1.15F;  // shadows fade out at the far end, which must lie beyond the ground in view

// An edge of the view, which advances a metre in depth for each `Step`.
struct Edge {
  Vec3 Start;
  Vec3 Step;
};

std::array<Edge, 4> ViewEdges(const Viewpoint& eye) {
  const Mat4 unproject = glm::inverse(eye.Projection);
  const Mat4 toWorld = glm::inverse(eye.View);
  const auto edge = [&](float x, float y) {
    const auto at = [&](float z) {
      const Vec4 point = unproject * Vec4(x, y, z, 1);
      return point / point.w;
    };
    const Vec4 along = at(1) - at(-1);
    return Edge{toWorld * at(-1), toWorld * (along / along.z)};
  };
  return {edge(-1, -1), edge(1, -1), edge(-1, 1), edge(1, 1)};
}

// A camera that looks down on the ground needs shadows only as far as it sees it.
float CoveredDistance(const std::array<Edge, 4>& edges, const Lighting& light) {
  float distance = light.ShadowDistance / 2;
  for (const Edge& edge : edges) {
    const float height = edge.Start.y - light.GroundLevel;
    if (height <= 0 || edge.Step.y >= 0) return light.ShadowDistance;
    distance = std::max(distance, kFadeRoom * height / -edge.Step.y);
  }
  return std::min(std::ceil(distance / kStep) * kStep, light.ShadowDistance);
}

}  // namespace

ShadowFit FitShadows(const Viewpoint& eye, const Lighting& light, int resolution) {
  const std::array<Edge, 4> edges = ViewEdges(eye);
  const float distance = CoveredDistance(edges, light);
  const Vec3 up = std::abs(light.SunDirection.z) < 0.99F ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const Mat4 toSun = glm::lookAtLH(Vec3(0), light.SunDirection, up);

  Bounds seen;
  for (const Edge& edge : edges) {
    seen.Encapsulate(toSun * Vec4(edge.Start, 1));
    seen.Encapsulate(toSun * Vec4(edge.Start + edge.Step * distance, 1));
  }
  const Vec2 size = glm::ceil(Vec2(seen.Size()) / kStep + 0.05F) * kStep;
  const Vec2 texel = size / static_cast<float>(resolution);
  const Vec2 min = glm::round((Vec2(seen.Center()) - size / 2.0F) / texel) * texel;
  const Mat4 projection =
      glm::orthoLH_NO(min.x, min.x + size.x, min.y, min.y + size.y, seen.Min.z - kCasterReach, seen.Max.z);
  return {projection * toSun, distance, std::max(texel.x, texel.y)};
}

}  // namespace engine
