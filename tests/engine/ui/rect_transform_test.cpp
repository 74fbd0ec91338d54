/*
 * Places rectangles under a screen canvas and compares their edges in screen pixels, as Edges()
 * works them out from the local rectangle and the object's transform. Layouts are written in
 * design pixels, 720 x 1280 upright, and scaled to the screen. The tests go from single rectangles
 * through screen changes and moved or scaled objects to columns and rows that place their
 * children.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using support::IsNear;

class RectTransformTest : public support::EngineTest {
 protected:
  SceneObject& SpawnOnScreen(const std::string& child) {
    // The canvas stays in the scene as the parent; the returned reference is its first child.
    return *Spawn("{canvas: {}, children: [" + child + "]}").Children().front();
  }

  void Resize(Int2 size) {
    Screen().Resize(size);
    // The frame lets the layout take up the new size before the edges are read.
    Step();
  }

  // Left, bottom, right and top, in screen pixels.
  static Vec4 Edges(const SceneObject& object) {
    const Rect rect = RectTransform::Of(object);
    return {Vec2(object.TransformPoint(Vec3(rect.Min, 0))), Vec2(object.TransformPoint(Vec3(rect.Max, 0)))};
  }
};

TEST_F(RectTransformTest, PlacesByAnchorsSizeAndMargins) {
  const std::vector<std::pair<std::string, Vec4>> cases = {
      {"{}", {0, 0, 720, 1280}},
      {"{size: [200, 100]}", {260, 590, 460, 690}},
      {"{anchor: topLeft, position: [20, -10], size: [200, 100]}", {20, 1170, 220, 1270}},
      {"{anchor: topLeft, position: [20, -10], size: [200, 100], pivot: right}", {20, 1170, 220, 1270}},
      {"{anchor: bottomRight, margin: 10, size: 100, scale: 0.5}", {660, 10, 710, 60}},
      {"{anchor: top, size: [0, 80], margin: [30, 0]}", {30, 1200, 690, 1280}},
      {"{anchor: stretch, margin: [1, 2, 3, 4]}", {1, 2, 717, 1276}},
      {"{anchor: [0.5, 0, 1, 0.25]}", {360, 0, 720, 320}},
      {"{anchor: bottom, position: [0, -300]}", {360, -300, 360, -300}},
  };
  // By default the anchor also tells which point of the rectangle the position places: topLeft at
  // [20, -10] puts the left edge at 20 and the top at 1280 - 10 = 1270, and another pivot does not
  // move it. Scaling does start from that corner: with bottomRight, a box from 610 to 710 halves
  // to 660 to 710.
  for (const auto& [rect, edges] : cases) {
    EXPECT_THAT(Edges(SpawnOnScreen("{name: A, rect: " + rect + "}")), IsNear(edges, 0.01F)) << rect;
  }
}

TEST_F(RectTransformTest, FollowsTheScreenEvenWhileInactive) {
  const SceneObject& object = SpawnOnScreen(
      "{name: A, active: false, rect: {anchor: topRight, size: [200, 100], landscape: {anchor: bottomRight}}}");

  Resize({1080, 2400});
  // The scale is 1080 / 720 = 1.5, so 200 x 100 becomes 300 x 150. In landscape below, the scale
  // is 1 and just the anchor changes; the size is kept.
  EXPECT_THAT(Edges(object), IsNear(Vec4(780, 2250, 1080, 2400), 0.01F));
  Resize({1280, 720});
  EXPECT_THAT(Edges(object), IsNear(Vec4(1080, 0, 1280, 100), 0.01F));
}

TEST_F(RectTransformTest, TheObjectsOwnTransformComesOnTop) {
  // Twice the design size: object positions are in screen pixels, anchored ones in design pixels,
  // so 400 reads as 200 and the local offset (20, -40) as (10, -20).
  Resize({1440, 2560});
  SceneObject& object = SpawnOnScreen("{name: A, rect: {anchor: bottomLeft, size: 100}}");
  auto& rect = object.RequireComponent<RectTransform>();
  EXPECT_EQ(object.LocalScale(), kOne);
  EXPECT_THAT(rect.AnchoredPosition(), IsNear(Vec2(50, 50), 0.01F));

  object.SetPosition({400, 600, 0});
  EXPECT_THAT(rect.AnchoredPosition(), IsNear(Vec2(200, 300), 0.01F));
  EXPECT_THAT(rect.ScreenPointToLocal({420, 560}).value(), IsNear(Vec2(10, -20), 0.01F));

  rect.SetAnchoredPosition({10, 20});
  EXPECT_THAT(object.Position(), IsNear(Vec3(20, 40, 0), 0.01F));
}

TEST_F(RectTransformTest, APopupGrowsOutOfItsCanvasPivot) {
  SceneObject& popup = SpawnOnScreen("{name: A, canvas: {}, children: [{name: B, rect: {size: 100}}]}");
  popup.RequireComponent<Canvas>().Rectangle().SetPivot({1, 0});
  // Moving the pivot leaves the content where it was; it matters once the popup is scaled, which
  // then shrinks towards the bottom right corner (720, 0).
  EXPECT_THAT(Edges(*popup.Find("B")), IsNear(Vec4(310, 590, 410, 690), 0.01F));

  popup.SetLocalScale(Vec3(0.5F));
  EXPECT_THAT(Edges(popup), IsNear(Vec4(360, 0, 720, 640), 0.01F));
}

TEST_F(RectTransformTest, AColumnClosesGapsAndFitsItsRows) {
  SceneObject& column = SpawnOnScreen(R"({
    name: Column, rect: {anchor: bottom, size: [400, 0]}, layout: {spacing: 10, padding: 20, fit: true},
    children: [{name: Row, rect: {size: [0, 100]}, repeat: {count: [3, 1, 1]}},
               {name: Badge, rect: {anchor: top, size: 40, ignoreLayout: true}}]})");
  // Three rows of 100, two gaps of 10 and twice the padding of 20 make 360. A row of width 0 fills
  // the 400 less the padding.
  EXPECT_THAT(Edges(column), IsNear(Vec4(160, 0, 560, 360), 0.01F));
  EXPECT_THAT(Edges(*column.Find("Row1")), IsNear(Vec4(180, 240, 540, 340), 0.01F));

  column.Find("Row2")->SetActive(false);
  // Hiding a row takes effect without a frame in between: 200 + 10 + 40 = 250, so the first row's
  // top is at 230. The badge takes no room but follows the column's top.
  EXPECT_THAT(Edges(*column.Find("Row1")), IsNear(Vec4(180, 130, 540, 230), 0.01F));
  EXPECT_THAT(Edges(*column.Find("Badge")), IsNear(Vec4(340, 210, 380, 250), 0.01F));

  column.SetActive(false);
  // A change made while the column is inactive must count once it is shown again: 100 + 40 = 140.
  column.Find("Row1")->SetActive(false);
  column.SetActive(true);
  EXPECT_THAT(Edges(column), IsNear(Vec4(160, 0, 560, 140), 0.01F));

  column.Find("Row3")->Destroy();
  Step();
  // With no rows left, the padding alone remains.
  EXPECT_THAT(Edges(column), IsNear(Vec4(160, 0, 560, 40), 0.01F));
}

TEST_F(RectTransformTest, ARowRunsFromTheLeftAndIsCentred) {
  const SceneObject& row = SpawnOnScreen(R"({
    name: Row, rect: {size: [400, 100], anchor: bottomLeft}, layout: {direction: Row, spacing: 20},
    children: [{name: A, rect: {size: [100, 50]}}, {name: B, rect: {size: [60, 0]}}]})");
  // The content is 100 + 20 + 60 = 180 wide, which leaves 220 of 400, so A starts at 110. B, with
  // a height of 0, fills the row's height.
  EXPECT_THAT(Edges(*row.Find("A")), IsNear(Vec4(110, 25, 210, 75), 0.01F));
  EXPECT_THAT(Edges(*row.Find("B")), IsNear(Vec4(230, 0, 290, 100), 0.01F));
}

}  // namespace
