/*
 * Builds meshes from shape descriptions and measures them instead of comparing them with stored
 * ones. Make gives a common starting shape, which a test then alters; Volume and IsClosed judge
 * the result. They complete each other: the signed volume of a surface with gaps means little, and
 * an empty mesh counts as closed.
 */
#include "engine/render/shape.h"

#include <map>
#include <tuple>

#include "support/engine_test.h"

namespace {

using namespace engine;
using support::IsNear;

Shape Make(
    ShapeKind kind, const std::function<void(Shape&)>& change = [](Shape&) {}) {
  Shape shape;
  shape.kind = kind;
  // The three sides differ, so that swapped axes show in the bounding box. A plain box has the
  // volume 2 * 1 * 4 = 8.
  shape.size = {2, 1, 4};
  change(shape);
  return shape;
}

// Negative if the triangles face inwards.
float Volume(const Mesh& mesh) {
  // Each triangle adds the signed tetrahedron between it and the origin. On a closed surface the
  // parts outside the solid cancel, so the origin need not lie inside.
  float volume = 0;
  for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return mesh.Vertices[mesh.Indices[i + n]].Position; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

// Every edge is also run in the other direction.
bool IsClosed(const Mesh& mesh) {
  // Keyed by position and not by index, since corners in one place may be separate vertices.
  // Positions must match exactly.
  std::map<std::array<float, 6>, int> balance;
  for (size_t i = 0; i < mesh.Indices.size(); ++i) {
    const Vec3 a = mesh.Vertices[mesh.Indices[i]].Position;
    // Wraps within the triangle: i = 5 gives 3 + 6 % 3 = 3, the first corner of the second
    // triangle.
    const Vec3 b = mesh.Vertices[mesh.Indices[i / 3 * 3 + (i + 1) % 3]].Position;
    ++balance[{a.x, a.y, a.z, b.x, b.y, b.z}];
    --balance[{b.x, b.y, b.z, a.x, a.y, a.z}];
  }
  return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

TEST(Shape, EverySolidFillsItsBoxAndHasItsVolume) {
  // A polygon of 64 sides has about 99.8% of its circle's area, within the 1% allowed below; one
  // of 8 sides has 90%.
  const auto fine = [](Shape& shape) { shape.sides = 64; };
  const std::vector<std::tuple<const char*, Shape, float>> cases = {
      {"box", Make(ShapeKind::box), 8},
      {"tapered box", Make(ShapeKind::box, [](Shape& s) { s.taper = 0.5F; }), 8 * 1.75F / 3},
      {"bevelled box", Make(ShapeKind::box, [](Shape& s) { s.bevel = 0.2F; }), 7.48F},
      {"cylinder", Make(ShapeKind::cylinder, fine), 2 * kPi},
      {"cone", Make(ShapeKind::cone, fine), 2 * kPi / 3},
      {"pyramid", Make(ShapeKind::cone, [](Shape& s) { s.sides = 4; }), 8.0F / 3},
      {"sphere", Make(ShapeKind::sphere, fine), 4 * kPi / 3},
      {"wedge", Make(ShapeKind::wedge), 4},
      {"prism", Make(ShapeKind::prism), 4},
      {"torus",
       Make(ShapeKind::torus,
            [](Shape& s) {
              s.sides = 64, s.size = {4, 1, 4};
            }),
       0.75F * 3 * kPi},
  };
  for (const auto& [name, shape, volume] : cases) {
    SCOPED_TRACE(name);
    const Mesh mesh = BuildShape(shape);
    EXPECT_THAT(mesh.Box.Max, IsNear(shape.size / 2.0F, 0.001F));
    EXPECT_THAT(mesh.Box.Min, IsNear(-shape.size / 2.0F, 0.001F));
    EXPECT_NEAR(Volume(mesh), volume, volume * 0.01F);
  }
}

TEST(Shape, StaysClosedWhenCutBevelledAndJittered) {
  for (int kind = 0; kind <= static_cast<int>(ShapeKind::torus); ++kind) {
    for (const float arc : {360.0F, 250.0F}) {
      for (const float jitter : {0.0F, 0.05F}) {
        const Mesh mesh = BuildShape(Make(static_cast<ShapeKind>(kind), [&](Shape& s) {
          s.sides = 7, s.arc = arc, s.jitter = jitter, s.bevel = 0.1F, s.taper = 0.7F, s.thickness = 0.4F;
        }));
        EXPECT_TRUE(IsClosed(mesh) && Volume(mesh) > 0) << "kind " << kind << ", arc " << arc << ", jitter " << jitter;
      }
    }
  }
}

TEST(Shape, JitterFollowsItsSeed) {
  const auto corner = [](int seed) {
    return BuildShape(Make(ShapeKind::box, [&](Shape& s) { s.jitter = 0.1F, s.seed = seed; })).Vertices[0].Position;
  };
  EXPECT_EQ(corner(1), corner(1));
  EXPECT_NE(corner(1), corner(2));
}

TEST(Shape, AMirroredCopyStillFacesOutwards) {
  Mesh mirrored;
  // The scale has the determinant -1 * 2 * 1 = -2, so triangles copied with their corners in the
  // same order would give -16.
  mirrored.Append(BuildShape(Make(ShapeKind::box)), ComposeMatrix(kZero, Euler({10, 20, 30}), {-1, 2, 1}));
  EXPECT_NEAR(Volume(mirrored), 16, 0.01F);
  for (const MeshVertex& vertex : mirrored.Vertices) EXPECT_GT(glm::dot(vertex.Normal, vertex.Position), 0);
}

}  // namespace
