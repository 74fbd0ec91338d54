#include "engine/render/frustum.h"

#include <algorithm>

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& box, Vec3 sweep) const {
  if (box.IsEmpty()) return false;
  const Vec3 center = box.Center();
  const Vec3 half = box.Size() * 0.5F;
  return std::ranges::all_of(_planes, [&](const Vec4& plane) {
    const Vec3 normal = plane;
    const float reach = glm::dot(glm::abs(normal), half) + std::max(glm::dot(normal, sweep), 0.0F);
    return glm::dot(normal, center) + plane.w + reach >= 0;
  });
}

}  // namespace engine
