/*
 * Builds lawns, patches and trails and measures the ground their triangles cover. Comparing that
 * area with the exact one exposes gaps, overlaps and triangles that face down.
 */
#include "engine/render/land_shape.h"

#include <glm/gtc/constants.hpp>

#include "support/engine_test.h"

namespace {

using namespace engine;

// The ground that a mesh covers. Triangles that overlap count twice, and one that faces down is a failure.
float AreaFromAbove(const Mesh& mesh) {
  float area = 0;
  for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return mesh.Vertices[mesh.Indices[i + n]].Position; };
    // The cross product's y is twice the triangle's area as seen from above, and negative if it
    // faces down. An upright triangle gives 0 and passes.
    const float part = glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
    EXPECT_GE(part, 0);
    area += part;
  }
  return area;
}

TEST(LandShape, AJitteredLawnFillsItsRectangleExactly) {
  const Mesh lawn = BuildShape({.kind = ShapeKind::lawn, .size = {9, 1, 5}, .jitter = 0.3F});
  EXPECT_NEAR(AreaFromAbove(lawn), 45, 0.001F);
  EXPECT_THAT(lawn.Box.Size(), support::IsNear(Vec3(9, 0, 5), 0.001F));
}

TEST(LandShape, AHollowOutlineIsFilledOnceWhicheverWayItRuns) {
  Shape horseshoe{.kind = ShapeKind::patch,
                  .points = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},
                  .facet = 10};
  // The outline is a 3 by 3 square less a notch of 1 by 2, so 9 - 2. Filling the notch as well
  // would give 9.
  EXPECT_NEAR(AreaFromAbove(BuildShape(horseshoe)), 7, 0.001F);
  std::ranges::reverse(horseshoe.points);
  EXPECT_NEAR(AreaFromAbove(BuildShape(horseshoe)), 7, 0.001F);
}

TEST(LandShape, ATrailHasRoundEndsAndARimThatStepsOutAndDown) {
  const Mesh trail = BuildShape({.kind = ShapeKind::trail,
                                 .color = "path",
                                 .points = {{0, 0}, {0, 4}, {0, 10}},
                                 .rim = {{.color = "grass", .width = 0.5F, .drop = 2, .fade = true}},
                                 .width = 1});
  // The rim adds 0.5 on either side of the width of 1, so the strip covers 10 * 2, and the two
  // half-round ends make a circle of radius 1. The tolerance is for ends built from straight
  // edges.
  EXPECT_NEAR(AreaFromAbove(trail), 20 + glm::pi<float>(), 0.3F);
  for (const MeshVertex& vertex : trail.Vertices) {
    EXPECT_EQ(trail.Colors[vertex.Look.Color], vertex.Position.y == -2 ? "grass" : "path");
  }
}

}  // namespace
