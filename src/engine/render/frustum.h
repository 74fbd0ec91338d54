// The space that a camera sees, for leaving out what lies beyond it.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  // What `eye` sees through a flat box and beyond it. An eye level with the box sees all.
  static Frustum Through(Vec3 eye, const Bounds& opening);

  // Whether the box may be in view anywhere on its way along `sweep`. Near corners it errs towards yes.
  bool Touches(const Bounds& box, Vec3 sweep = kZero) const;

 private:
  Frustum() = default;

  std::array<Vec4, 6> _planes{};  // normals point inwards
};

}  // namespace engine
