#include "engine/render/batcher.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/shadow_fit.h"
#include "engine/render/shape.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

// The camera looks along +Z and sees as far to each side as it sees ahead. The sun shines to the right.
class BatcherTest : public testing::Test {
 protected:
  BatcherTest() {
    snapshot.Eye.Projection = glm::perspectiveLH_NO(glm::radians(90.0F), 1.0F, 0.5F, 100.0F);
    snapshot.Light.SunDirection = Normalized(Vec3(1, -1, 0));
    snapshot.Light.ShadowDistance = 40;
    painter.SetScheme({"Plain", [](const std::string&) { return Vec4(1); }});
  }

  DrawItem& Add(const Mesh& mesh, Vec3 position) {
    return snapshot.Items.emplace_back(
        DrawItem{.Source = &mesh, .Matrix = glm::translate(Mat4(1), position), .CastsShadows = true});
  }

  static int Triangles(const Batches& batches, Range PassRanges::*pass) {
    int indices = (batches.SolidIndices.*pass).Count;
    for (const InstancedBatch& batch : batches.Instanced) {
      indices += (batch.Instances.*pass).Count * static_cast<int>(batch.Painted->Solid.Indices.size());
    }
    return indices / 3;
  }

  const Mesh box = BuildShape({});
  Snapshot snapshot;
  Painter painter;
  Batcher batcher;
};

TEST_F(BatcherTest, KeepsWhatIsSeenAndWhatCastsAShadowIntoView) {
  for (const int copies : {1, 50}) {  // streamed, then instanced
    snapshot.Items.clear();
    for (int i = 0; i < copies; ++i) {
      Add(box, {-14, 6, 10});  // only its shadow is seen
      Add(box, {0, 0, 10});
      Add(box, {10.4, 0, 10}).CastsShadows = false;
      Add(box, {1, 0, 10}).CastsShadows = false;
      Add(box, {14, 6, 10});
      Add(box, {0, 0, -10});
    }
    const Batches& batches = batcher.Build(snapshot, painter);
    EXPECT_EQ(batches.Instanced.size(), copies == 1 ? 0 : 1);
    EXPECT_EQ(Triangles(batches, &PassRanges::Seen), 3 * 12 * copies);
    EXPECT_EQ(Triangles(batches, &PassRanges::Casting), 2 * 12 * copies);
  }
}

// Looking the lamps up costs every pixel, so what lies outside their light is drawn without.
TEST_F(BatcherTest, OnlyWhatReachesIntoLamplightIsDrawnWithLamps) {
  const Bounds lamplight{{-1.5F, -1, 8}, {1.6F, 1, 12}};
  for (const int copies : {1, 50}) {  // streamed, then instanced
    snapshot.Items.clear();
    for (int i = 0; i < copies; ++i) {
      Add(box, {0, 0, 10});
      Add(box, {1, 0, 10}).CastsShadows = false;
      Add(box, {5, 0, 10});
      Add(box, {8, 0, 12}).CastsShadows = false;
      Add(box, {-14, 6, 10});  // only its shadow is seen
    }
    const Batches& batches = batcher.Build(snapshot, painter, lamplight);
    // A batch is drawn whole, so the lamps light all of it if they light any.
    const int outside = copies == 1 ? 2 : 0;
    EXPECT_EQ(Triangles(batches, &PassRanges::Seen), outside * 12 * copies);
    EXPECT_EQ(Triangles(batches, &PassRanges::SeenInLamplight), (4 - outside) * 12 * copies);
    EXPECT_EQ(Triangles(batches, &PassRanges::Casting), 3 * 12 * copies);
    const Range lit = batches.SolidIndices.SeenInLamplight;
    for (int i = lit.First; i < lit.First + lit.Count; ++i) {
      EXPECT_LT(batches.Stream.Vertices[batches.Stream.Indices[i]].Position.x, 1.6F);
    }
  }
  EXPECT_EQ(Triangles(batcher.Build(snapshot, painter), &PassRanges::SeenInLamplight), 0);
}

// A room 20 m ahead, with a window in the middle of the wall that faces the eye.
TEST_F(BatcherTest, WhatIsShutInAHollowIsDrawnOnlyWhereItsOpeningsShowIt) {
  snapshot.Hollows = {{{{-10, -10, 20}, {10, 10, 40}}, {{{-2, -2, 19.95F}, {2, 2, 20.05F}}}}};
  struct Case {
    Vec3 position;
    bool showsThrough;
    Vec3 eye;
    bool isDrawn;
  };
  for (const auto& [position, showsThrough, eye, isDrawn] : {
           Case{{0, 0, 30}, false, kZero, true},        // through the window
           Case{{8, 0, 30}, false, kZero, false},       // behind the wall
           Case{{8, 0, 20}, false, kZero, true},        // half out of the room
           Case{{8, 0, 30}, true, kZero, true},         // seen through what hides it
           Case{{8, 0, 30}, false, {6, 0, 22}, true},   // from inside
           Case{{0, 0, 30}, false, {30, 0, 0}, false},  // with the window out of view
       }) {
    snapshot.Items.clear();
    snapshot.Eye.View = glm::translate(Mat4(1), -eye);
    DrawItem& item = Add(box, position);
    item.CastsShadows = false;
    item.ShowsThrough = showsThrough;
    const Batches& batches = batcher.Build(snapshot, painter);
    EXPECT_EQ(Triangles(batches, &PassRanges::Seen) > 0, isDrawn) << position.x << " " << position.z;
  }
}

TEST_F(BatcherTest, AnyNumberOfMeshesTakesABoundedNumberOfDraws) {
  const std::vector<Mesh> meshes(200, box);
  for (const Mesh& mesh : meshes) {
    for (int i = 0; i < 20; ++i) Add(mesh, {0, 0, 10 + i});
  }
  const Batches& batches = batcher.Build(snapshot, painter);
  EXPECT_EQ(batches.Instanced.size(), Batcher::kMaxInstancedBatches);
  EXPECT_EQ(Triangles(batches, &PassRanges::Seen), 200 * 20 * 12);
}

TEST_F(BatcherTest, TransparentItemsGoFromBackToFront) {
  for (const float z : {10.0F, 30.0F, 20.0F}) Add(box, {0, 0, z}).Tint.a = 0.5F;
  const Batches& batches = batcher.Build(snapshot, painter);
  ASSERT_EQ(batches.TransparentIndices.Count, 3 * 36);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(batches.Stream.Vertices[batches.Stream.Indices[i * 36]].Position.z, 30 - 10 * i, 0.51);
  }
}

TEST_F(BatcherTest, ShadowTexelsStayOnTheGroundWhileTheCameraMoves) {
  constexpr int kResolution = 1024;
  const auto texelOfOrigin = [&](Vec3 camera) {
    snapshot.Eye.View = glm::inverse(ComposeMatrix(camera, Euler({60, 0, 0}), kOne));
    return Vec2(FitShadows(snapshot.Eye, snapshot.Light, kResolution).ViewProjection[3]) * (kResolution / 2.0F);
  };
  const Vec2 start = texelOfOrigin({0, 12, -8});
  for (const float walked : {0.013F, 0.4F, 7.77F}) {
    const Vec2 shift = texelOfOrigin({walked, 12, walked - 8}) - start;
    EXPECT_THAT(shift, support::IsNear(glm::round(shift), 0.01F));
  }
}

}  // namespace
