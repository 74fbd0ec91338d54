/*
 * Turns shapes into ground meshes whose triangles face up. A lawn is a grid of cells with shifted
 * corners. Patches and trails become a curve first and then an outline, which `BuildOutlined`
 * makes anticlockwise, shifts, fills by clipping ears and surrounds with rim bands. The ear test,
 * the outward directions and the winding all rest on that anticlockwise order, seen with X to the
 * right and Z up.
 */
#include "engine/render/land_shape.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/cubic.h"

namespace engine {
namespace {

// Points on the ground, as X and Z.
using Line = std::vector<Vec2>;

// A rim that gives no drop still sinks a little, so that where two trails meet each covers the other's rim.
constexpr float kLeastDrop = 0.001F;

Vec3 Lift(Vec2 point, float y = 0) { return {point.x, y, point.y}; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// An anticlockwise outline has its outside on the right: heading (1, 0) along its lower edge gives
// (0, -1). A direction of no length gives zero.
Vec2 RightOf(Vec2 direction) { return Vec2(direction.y, -direction.x) / std::max(glm::length(direction), 1e-6F); }

// The shift is taken from the point and the seed alone, so that cells of a lawn that work out a
// shared corner separately agree on it.
Vec2 Stray(Vec2 point, const Shape& shape) {
  return shape.jitter * Vec2(ShapeNoise(Lift(point), shape.seed, 0), ShapeNoise(Lift(point), shape.seed, 2));
}

void AddTriangle(Mesh& mesh, const Shape& shape, const std::array<Vec3, 3>& corners, uint16_t color, float shade) {
  const float brightness = 1 + shade * ShapeNoise(corners[0] + corners[1] + corners[2], shape.seed, 3);
  mesh.AddFace(corners, {.Color = color, .Brightness = brightness, .Glow = shape.glow});
}

// A Catmull-Rom curve through the shape's points, with a corner about every `facet` metres.
Line CurveOf(const Shape& shape, bool closed) {
  const int count = static_cast<int>(shape.points.size());
  const auto point = [&](int i) { return shape.points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  Line curve;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const Vec2 span = point(i + 1) - point(i);
    // Slopes in proportion to the span keep a short one between two long ones from looping.
    const auto slope = [&](int at) {
      // For points at 0, 1 and 11 on a line, the slope at 1 is 11 * 1 / 11 = 1 for the short span
      // and 10 for the long one.
      const float around = glm::distance(point(at - 1), point(at)) + glm::distance(point(at), point(at + 1));
      return (point(at + 1) - point(at - 1)) * (glm::length(span) / std::max(around, 1e-6F));
    };
    // A span of 5 with facets of 2 gets 3 steps, at 0, 1/3 and 2/3. Its end comes from the start
    // of the next span.
    const int steps = static_cast<int>(std::ceil(glm::length(span) / shape.facet));
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      curve.push_back(CubicBetween(point(i), point(i + 1), slope(i), slope(i + 1), 1, t));
    }
  }
  if (!closed) curve.push_back(shape.points.back());
  return curve;
}

float SignedArea(const Line& outline) {
  float twice = 0;
  for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return twice / 2;
}

bool IsEar(const Line& outline, Vec2 a, Vec2 b, Vec2 c) {
  // A straight corner passes too: its triangle has no area, so `AddFace` drops it while the corner
  // is clipped. A point on the cut from `c` to `a` blocks the ear; one on the other two sides
  // doesn't.
  return Cross(b - a, c - b) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
           return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) >= 0 && p != a && p != c;
         });
}

// Clips ears off an anticlockwise outline. One that crosses itself runs out of ears and is left partly open.
void Fill(Mesh& mesh, const Shape& shape, Line outline) {
  size_t tip = 0;
  // Ends after a whole round without an ear. `++tip` also skips the corner after a clipped one,
  // which spreads the cuts round the outline.
  for (size_t misses = 0; outline.size() >= 3 && misses < outline.size(); ++tip) {
    tip %= outline.size();
    const Vec2 before = outline[(tip + outline.size() - 1) % outline.size()];
    const Vec2 after = outline[(tip + 1) % outline.size()];
    if (!IsEar(outline, before, outline[tip], after)) {
      ++misses;
      continue;
    }
    // The tip goes last, because anticlockwise corners in X and Z have a normal that points down:
    // X cross Z is -Y.
    AddTriangle(mesh, shape, {Lift(before), Lift(after), Lift(outline[tip])}, 0, 0);
    outline.erase(outline.begin() + static_cast<ptrdiff_t>(tip));
    misses = 0;
  }
}

struct Contour {
  std::vector<Vec3> Corners;
  uint16_t Color = 0;
};

void AddBand(Mesh& mesh, const Shape& shape, const Contour& inner, const Contour& outer, bool fades) {
  for (size_t i = 0; i < inner.Corners.size(); ++i) {
    const size_t next = (i + 1) % inner.Corners.size();
    const size_t first = mesh.Vertices.size();
    const float shade = fades ? 0 : shape.shade;
    AddTriangle(mesh, shape, {inner.Corners[i], inner.Corners[next], outer.Corners[next]}, outer.Color, shade);
    AddTriangle(mesh, shape, {inner.Corners[i], outer.Corners[next], outer.Corners[i]}, outer.Color, shade);
    if (!fades) continue;
    for (MeshVertex& vertex : std::span(mesh.Vertices).subspan(first)) {
      // Found by position and not by index, since `AddFace` may have dropped a triangle. With the
      // inner colour on these corners, the colour runs across the band.
      if (vertex.Position == inner.Corners[i] || vertex.Position == inner.Corners[next]) {
        vertex.Look.Color = inner.Color;
      }
    }
  }
}

Mesh BuildOutlined(const Shape& shape, Line outline) {
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  Line outwards;
  for (size_t i = 0; i < outline.size(); ++i) {
    outwards.push_back(RightOf(outline[(i + 1) % outline.size()] - outline[(i + outline.size() - 1) % outline.size()]));
  }
  // Shifted after the outward directions are taken, so that jitter doesn't twist the rim.
  for (Vec2& corner : outline) corner += Stray(corner, shape);

  Mesh mesh;
  mesh.Colors = {shape.color};
  Fill(mesh, shape, outline);
  Contour inner;
  for (const Vec2 corner : outline) inner.Corners.push_back(Lift(corner));
  for (const RimBand& band : shape.rim) {
    Contour outer{inner.Corners, mesh.ColorIndex(band.color)};
    for (size_t i = 0; i < outline.size(); ++i) {
      const float width = band.width + band.jitter * ShapeNoise(inner.Corners[i], shape.seed, 1);
      // Each band starts at the outer edge of the one before, so drops add up: 0.1 and 0.2 end at
      // -0.3.
      outer.Corners[i] += Lift(outwards[i] * width, -std::max(band.drop, kLeastDrop));
    }
    AddBand(mesh, shape, inner, outer, band.fade);
    inner = std::move(outer);
  }
  return mesh;
}

}  // namespace

Mesh BuildLawn(const Shape& shape) {
  const Vec2 size(shape.size.x, shape.size.z);
  const Int2 cells = glm::ceil(size / shape.facet);
  const auto corner = [&](int x, int z) {
    const Vec2 point = size * (Vec2(x, z) / Vec2(cells) - 0.5F);
    const Vec2 isFree(x != 0 && x != cells.x, z != 0 && z != cells.y);  // the border stays straight
    return Lift(point + isFree * Stray(point, shape));
  };
  Mesh mesh;
  mesh.Colors = {shape.color};
  for (int z = 0; z < cells.y; ++z) {
    for (int x = 0; x < cells.x; ++x) {
      std::array quad{corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z)};
      // Splits along the shorter diagonal. Rotating the corners by one moves the cut to the other
      // pair and keeps the winding.
      if (glm::distance(quad[0], quad[2]) > glm::distance(quad[1], quad[3])) {
        std::rotate(quad.begin(), quad.begin() + 1, quad.end());
      }
      AddTriangle(mesh, shape, {quad[0], quad[1], quad[2]}, 0, shape.shade);
      AddTriangle(mesh, shape, {quad[0], quad[2], quad[3]}, 0, shape.shade);
    }
  }
  return mesh;
}

Mesh BuildPatch(const Shape& shape) { return BuildOutlined(shape, CurveOf(shape, true)); }

Mesh BuildTrail(const Shape& shape) {
  Line middle = CurveOf(shape, false);
  Line outline;
  // Up the right side, round the end, and the same on the way back.
  for (int side = 0; side < 2; ++side) {
    Vec2 right(0);
    for (size_t i = 0; i < middle.size(); ++i) {
      right = RightOf(middle[std::min(i + 1, middle.size() - 1)] - middle[i > 0 ? i - 1 : 0]) * (shape.width / 2);
      outline.push_back(middle[i] + right);
    }
    const Vec2 ahead(-right.y, right.x);
    // The angles 0 and 180 are left out because the two sides supply those corners.
    for (const float degrees : {36.0F, 72.0F, 108.0F, 144.0F}) {
      outline.push_back(middle.back() + right * std::cos(glm::radians(degrees)) +
                        ahead * std::sin(glm::radians(degrees)));
    }
    std::ranges::reverse(middle);
  }
  return BuildOutlined(shape, std::move(outline));
}

}  // namespace engine
