#include "engine/render/shape.h"

#include <algorithm>
#include <cmath>

#include "engine/render/land_shape.h"

namespace engine {
namespace {

// Every solid is a skin over a run of rings with equally many corners. Corners may coincide, as at a cone's tip.
// Seen from the next ring, a ring runs the way +X turns towards +Z seen from above.
using Ring = std::vector<Vec3>;
using Rings = std::vector<Ring>;

constexpr int kTubeSides = 6;

bool IsWhole(const Shape& shape) { return shape.arc >= 360; }

// Corners of a regular polygon that touches the square from -1 to 1, with a flat side towards -Z; or of an arc.
std::vector<Vec2> Circle(const Shape& shape) {
  const float step = glm::radians(std::min(shape.arc, 360.0F)) / static_cast<float>(shape.sides);
  const float start = IsWhole(shape) ? step / 2 - kPi / 2 : 0;
  std::vector<Vec2> corners;
  float reach = 0;
  for (int i = 0; i < shape.sides + (IsWhole(shape) ? 0 : 1); ++i) {
    const float angle = start + step * static_cast<float>(i);
    corners.emplace_back(std::cos(angle), std::sin(angle));
    reach = std::max({reach, std::abs(corners.back().x), std::abs(corners.back().y)});
  }
  for (Vec2& corner : corners) corner /= reach;
  return corners;
}

Ring RoundRing(const Shape& shape, Vec2 half, float y) {
  Ring ring;
  if (!IsWhole(shape)) ring.emplace_back(0, y, 0);
  for (const Vec2 corner : Circle(shape)) ring.emplace_back(corner.x * half.x, y, corner.y * half.y);
  return ring;
}

// A rectangle with `cut` metres taken off each corner.
Ring SquareRing(Vec2 half, float y, float cut = 0) {
  const Vec2 inner = glm::max(half - cut, 0.0F);
  return {{half.x, y, inner.y},   {inner.x, y, half.y},   {-inner.x, y, half.y}, {-half.x, y, inner.y},
          {-half.x, y, -inner.y}, {-inner.x, y, -half.y}, {inner.x, y, -half.y}, {half.x, y, -inner.y}};
}

// A box or a cylinder, bevelled and tapered.
Rings Column(const Shape& shape, float taper) {
  const Vec3 half = shape.size * 0.5F;
  const float bevel = std::min(shape.bevel, 0.95F * std::min({half.x, half.y, half.z}));
  const auto ring = [&](float y, float inset) {
    const float scale = glm::mix(1.0F, taper, y / shape.size.y + 0.5F);
    const Vec2 extent = glm::max(Vec2(half.x, half.z) * scale - inset, 0.0F);
    return shape.kind == ShapeKind::box ? SquareRing(extent, y, bevel - inset) : RoundRing(shape, extent, y);
  };
  if (bevel <= 0) return {ring(-half.y, 0), ring(half.y, 0)};
  return {ring(-half.y, bevel), ring(bevel - half.y, 0), ring(half.y - bevel, 0), ring(half.y, bevel)};
}

Rings Sphere(const Shape& shape) {
  const Vec3 half = shape.size * 0.5F;
  const int bands = std::max(2, shape.sides / 2 + 1);
  const auto latitude = [&](int band) { return kPi * static_cast<float>(band) / static_cast<float>(bands); };
  const float widest = std::sin(latitude(bands / 2));
  Rings rings;
  for (int band = 0; band <= bands; ++band) {
    const float width = band == bands ? 0 : std::sin(latitude(band)) / widest;
    rings.push_back(RoundRing(shape, Vec2(half.x, half.z) * width, -half.y * std::cos(latitude(band))));
  }
  return rings;
}

// A rectangle drawn up into a line.
Rings Roof(const Shape& shape) {
  const Vec3 half = shape.size * 0.5F;
  const Ring base = SquareRing({half.x, half.z}, -half.y);
  Ring ridge;
  for (const Vec3& corner : base) {
    ridge.push_back(shape.kind == ShapeKind::wedge ? Vec3(corner.x, half.y, half.z) : Vec3(0, half.y, corner.z));
  }
  return {base, ridge};
}

Rings Torus(const Shape& shape) {
  const float tube = (shape.thickness > 0 ? shape.thickness : shape.size.y) / 2;
  const float step = 2 * kPi / kTubeSides;
  const float height = shape.size.y / 2 / std::sin(step);
  Rings rings;
  for (const Vec2 around : Circle(shape)) {
    Ring& ring = rings.emplace_back();
    for (int i = 0; i < kTubeSides; ++i) {
      const float angle = -step * static_cast<float>(i);
      const float inset = tube * (1 - std::cos(angle));
      ring.emplace_back(around.x * (shape.size.x / 2 - inset), height * std::sin(angle),
                        around.y * (shape.size.z / 2 - inset));
    }
  }
  if (IsWhole(shape)) rings.push_back(rings.front());
  return rings;
}

Rings Outline(const Shape& shape) {
  switch (shape.kind) {
    case ShapeKind::box:
    case ShapeKind::cylinder: return Column(shape, shape.taper);
    case ShapeKind::cone: return Column(shape, 0);
    case ShapeKind::sphere: return Sphere(shape);
    case ShapeKind::wedge:
    case ShapeKind::prism: return Roof(shape);
    case ShapeKind::torus: return Torus(shape);
    default: return {};
  }
}

void AddFacet(Mesh& mesh, const Shape& shape, std::span<const Vec3> corners) {
  Vec3 sum(0);
  for (const Vec3& corner : corners) sum += corner;
  mesh.AddFace(corners, {.Brightness = 1 + shape.shade * ShapeNoise(sum, shape.seed, 3), .Glow = shape.glow});
}

void AddPolygon(Mesh& mesh, const Shape& shape, Ring corners) {
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
  if (shape.jitter <= 0) return AddFacet(mesh, shape, corners);

  // A corner strays by where it is, so the faces that share it stay joined; they are no longer flat, though.
  for (Vec3& corner : corners) {
    corner += shape.jitter * Vec3(ShapeNoise(corner, shape.seed, 0), ShapeNoise(corner, shape.seed, 1),
                                  ShapeNoise(corner, shape.seed, 2));
  }
  for (size_t i = 2; i < corners.size(); ++i) {
    AddFacet(mesh, shape, std::array{corners[0], corners[i - 1], corners[i]});
  }
}

Mesh BuildSolid(const Shape& shape) {
  Mesh mesh;
  mesh.Colors = {shape.color};
  Rings rings = Outline(shape);
  for (size_t level = 1; level < rings.size(); ++level) {
    const Ring& below = rings[level - 1];
    const Ring& above = rings[level];
    for (size_t i = 0; i < below.size(); ++i) {
      const size_t next = (i + 1) % below.size();
      AddPolygon(mesh, shape, {below[i], above[i], above[next], below[next]});
    }
  }
  if (rings.front() == rings.back()) return mesh;

  // The first corner stays first: the fan over a slice of a cylinder must start at its axis.
  std::reverse(rings.back().begin() + 1, rings.back().end());
  AddPolygon(mesh, shape, rings.front());
  AddPolygon(mesh, shape, rings.back());
  return mesh;
}

}  // namespace

float ShapeNoise(Vec3 point, int seed, int channel) {
  constexpr float kFarthest = 100'000;  // metres; keeps the cell within an int
  const Int3 cell = glm::round(glm::clamp(point, -kFarthest, kFarthest) * 4096.0F);
  uint32_t hash = 0x811c9dc5;
  for (const int value : {cell.x, cell.y, cell.z, seed, channel}) {
    hash = (hash ^ static_cast<uint32_t>(value)) * 0x9e3779b1;
    hash ^= hash >> 15;
  }
  return static_cast<float>(hash >> 8) / (1 << 23) - 1;
}

Mesh BuildShape(const Shape& shape) {
  switch (shape.kind) {
    case ShapeKind::lawn: return BuildLawn(shape);
    case ShapeKind::patch: return BuildPatch(shape);
    case ShapeKind::trail: return BuildTrail(shape);
    default: return BuildSolid(shape);
  }
}

}  // namespace engine
