#include "app/transform/workshop_test.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/queries.h"
#include "shell/camera/camera_switcher.h"
#include "shell/camera/cameras.h"
#include "tutorial/arrow.h"

namespace {

using engine::Int2;

class FramingTest : public support::WorkshopTest {
 protected:
  static engine::VirtualCamera& LiveCamera() { return *engine::CameraBrain::LiveCamera(); }

  // In screen pixels: the screen less the margins that the live camera keeps along its edges.
  static engine::Rect FreeArea() {
    const engine::Margins& margin = LiveCamera().Owner().RequireComponent<shell::GoalFraming>().Current().margin;
    const float unit = engine::Canvas::ScreenScaleFactor();
    return {margin.Min * unit, engine::Vec2(engine::Screen().Size()) - margin.Max * unit};
  }

  // Within the free area, give or take the pixels that the lean's passes may leave, and under no control.
  static bool IsClear(const engine::Rect& area) {
    const engine::Rect free = FreeArea();
    const engine::Rect nearly{free.Min - 0.5F, free.Max + 0.5F};
    const auto covers = [&](const engine::ScreenPanel& panel) { return area.Overlaps(panel.Pixels); };
    return nearly.Contains(area.Min) && nearly.Contains(area.Max) &&
           std::ranges::none_of(engine::Ui().Cover().Panels, covers);
  }

  static const engine::SceneObject& PointArrowAtTheWoodCuttersInput() {
    engine::SceneObject& target = *Piece("WoodCutter/Input").FindDescendant("Pad");
    for (auto [entity, arrow] : ecs::Filter<tutorial::TutorialArrow>(World())) arrow.Arrow->SetArrowTarget(&target);
    return target;
  }

  // None if it is wholly out of sight.
  static std::optional<engine::Rect> PadOnScreen(std::string_view zone) {
    const engine::SceneObject& pad = *Piece(zone).FindDescendant("Pad");
    return engine::OnScreen(pad, engine::RectTransform::Of(pad));
  }
};

TEST_F(FramingTest, TheCameraLeansUntilAPadBesideThePlayerIsWhollyClearOfTheEdgesAndControls) {
  Play();
  struct Case {
    Int2 screen;
    float padToTheRight;  // metres from the player to the grinder's input
  };
  for (const Case& shape : {Case{Int2(720, 1280), 6.5F}, Case{Int2(1080, 2400), -6.5F}}) {
    SCOPED_TRACE(testing::PrintToString(shape.padToTheRight));
    engine::Screen().Resize(shape.screen);
    StandAt(Piece("Grinder/Input").Position() - engine::kRight * shape.padToTheRight);
    RunFor(2);
    EXPECT_GT(glm::length(LiveCamera().framing), 0.5F);  // where the arrow leads may move it too, or farther back
    const engine::Rect pad = PadOnScreen("Grinder/Input").value();
    EXPECT_TRUE(IsClear(pad)) << testing::PrintToString(pad.Min) << testing::PrintToString(pad.Max);
  }

  // Far from every zone the view is centred on the player again.
  StandAt(engine::kZero);
  RunFor(2);
  EXPECT_LT(glm::length(LiveCamera().framing), 0.01F);
}

// What stands far off moves less on the screen than the player as the view leans, which the lean makes up for.
TEST_F(FramingTest, AFarTargetOfTheArrowComesWhollyIntoTheFreeArea) {
  Play();
  engine::Screen().Resize(Int2(720, 1280));
  const engine::SceneObject& target = PointArrowAtTheWoodCuttersInput();
  StandAt(target.Position() + engine::Vec3(8, 0, -13));
  RunFor(3);

  const engine::Rect pad = PadOnScreen("WoodCutter/Input").value();
  EXPECT_TRUE(IsClear(pad)) << testing::PrintToString(pad.Min) << testing::PrintToString(pad.Max);
}

// Where the arrow leads from too far to be framed beside the player shows wholly or not at all.
TEST_F(FramingTest, AFarTargetOfTheArrowIsNeverLeftUnderTheControls) {
  Play();
  engine::Screen().Resize(Int2(1280, 720));
  auto& framing = LiveCamera().Owner().RequireComponent<shell::GoalFraming>();
  framing.reach = 0;
  framing.targetReach = 1;
  const engine::SceneObject& target = PointArrowAtTheWoodCuttersInput();
  const auto isWholeOrGone = [&] {
    const std::optional<engine::Rect> pad = PadOnScreen("WoodCutter/Input");
    return !pad || IsClear(*pad);
  };

  // From where the level's panel would lie over it, the view moves until it is clear or out of sight.
  StandAt(target.Position() + engine::Vec3(13, 0, -12));
  RunFor(2);
  EXPECT_GT(glm::length(LiveCamera().framing), 0.5F);
  EXPECT_TRUE(isWholeOrGone());

  // Nearer, where it is clear of the edges and controls, the view is left as it is.
  StandAt(target.Position() + engine::Vec3(6, 0, -8));
  RunFor(2);
  EXPECT_LT(glm::length(LiveCamera().framing), 0.01F);
  EXPECT_TRUE(isWholeOrGone());
}

// A flight to show something else keeps where the arrow leads beside it: the pad next door, which it would cut.
TEST_F(FramingTest, AViewThatFliesElsewhereKeepsWhereTheArrowLeadsInSight) {
  Play();
  engine::Screen().Resize(Int2(720, 1280));
  PointArrowAtTheWoodCuttersInput();
  engine::SceneObject& shown = Piece("WoodCutter/Output");
  World().NewEntity(shell::SwitchCameraSignal{&shown, &shown, static_cast<int>(shell::CameraId::TutorialCamera1)});
  RunFor(3);

  ASSERT_EQ(engine::CameraBrain::LiveCamera()->Owner().Name(), "TutorialCamera1");
  EXPECT_GT(glm::length(LiveCamera().framing), 0.5F);
  const engine::Rect pad = PadOnScreen("WoodCutter/Input").value();
  EXPECT_TRUE(IsClear(pad)) << testing::PrintToString(pad.Min) << testing::PrintToString(pad.Max);
}

// While the upgrades screen hides the world, the view stays where it was: its panels are not controls to frame clear
// of.
TEST_F(FramingTest, TheViewStaysAsItIsWhileAScreenHidesTheWorld) {
  Play();
  engine::Screen().Resize(Int2(720, 1280));
  StandAt(Piece("UpgradeTable").Position() - engine::kForward * 4.0F);
  RunFor(2);
  ASSERT_FALSE(engine::Ui().Cover().HasBackdrop);
  const engine::Vec3 framing = LiveCamera().framing;

  StandAt("UpgradeTable");
  RunFor(3);
  ASSERT_TRUE(engine::Ui().Cover().HasBackdrop);
  EXPECT_EQ(LiveCamera().framing, framing);
}

}  // namespace
