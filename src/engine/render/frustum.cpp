/*
 * Describes a view by six planes, each a normal and an offset whose sum with a point is at least 0
 * on the inner side. They come either from a matrix or from an eye looking through an opening, and
 * Touches tests boxes against both kinds alike.
 */
#include "engine/render/frustum.h"

#include <algorithm>

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
  // glm stores columns, so the transpose gives access to rows. A point is in view if -w <= x <= w,
  // and likewise for y and z, which makes each plane the last row plus or minus another.
  const Mat4 rows = glm::transpose(viewProjection);
  _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

Frustum Frustum::Through(Vec3 eye, const Bounds& opening) {
  const Vec3 size = opening.Size();
  const int flat = size.x <= size.y && size.x <= size.z ? 0 : size.y <= size.z ? 1 : 2;
  const int across = (flat + 1) % 3;
  const int along = (flat + 2) % 3;
  Frustum sight;
  // The planes are still all zero here, and every box that isn't empty passes those.
  if (eye[flat] >= opening.Min[flat] && eye[flat] <= opening.Max[flat]) return sight;

  // The face nearer the eye, corner by corner round its edge.
  const float level = eye[flat] < opening.Min[flat] ? opening.Min[flat] : opening.Max[flat];
  std::array<Vec3, 4> corners;
  for (int i = 0; i < 4; ++i) {
    corners[i][flat] = level;
    corners[i][across] = i == 1 || i == 2 ? opening.Max[across] : opening.Min[across];
    corners[i][along] = i >= 2 ? opening.Max[along] : opening.Min[along];
  }
  const Vec3 middle = (corners[0] + corners[2]) * 0.5F;
  const auto inwards = [&](Vec3 normal, Vec3 point) {
    // Which way the cross product points depends on the eye's side of the opening, so the normal
    // is turned towards the middle.
    if (glm::dot(normal, middle - point) < 0) normal = -normal;
    return Vec4(normal, -glm::dot(normal, point));
  };
  for (int i = 0; i < 4; ++i) {
    sight._planes[i] = inwards(glm::cross(corners[i] - eye, corners[(i + 1) % 4] - eye), eye);
  }
  Vec3 beyond(0);
  beyond[flat] = eye[flat] < level ? 1 : -1;
  sight._planes[4] = Vec4(beyond, -glm::dot(beyond, middle));
  // The view has no far end, so the spare plane repeats the fifth.
  sight._planes[5] = sight._planes[4];
  return sight;
}

bool Frustum::Touches(const Bounds& box, Vec3 sweep) const {
  if (box.IsEmpty()) return false;
  const Vec3 center = box.Center();
  const Vec3 half = box.Size() * 0.5F;
  return std::ranges::all_of(_planes, [&](const Vec4& plane) {
    const Vec3 normal = plane;
    // The reach is how far the box extends along the normal, plus the sweep if that leads inwards.
    // For a plane at x = 0 facing +X, a box centred at -3 with a half size of 1 is out, but a
    // sweep of 5 makes it -3 + 1 + 5 = 3, so it touches.
    const float reach = glm::dot(glm::abs(normal), half) + std::max(glm::dot(normal, sweep), 0.0F);
    return glm::dot(normal, center) + plane.w + reach >= 0;
  });
}

}  // namespace engine
