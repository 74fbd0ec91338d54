#include "shell/camera/framing.h"

#include <random>

#include "engine/core/application.h"
#include "shell/shell_test.h"

namespace shell {
namespace {

using engine::Vec3;

class Framing : public support::ShellTest {
 protected:
  void SetUp() override {
    Restart();
    Run("'Cameras:CameraUtilsProvider'", "{name: Cameras, template: shell/Cameras}");
  }

  // Down at 50 degrees from 27 m up and 21.7 m back, as the usual view, with room kept for the controls.
  static FramingView ViewOnTheOrigin() {
    const engine::Rect screen{engine::Vec2(0), engine::Vec2(engine::Screen().Size())};
    return {Vec3(0, 27, -21.7F),
            engine::Euler(Vec3(50, 0, 0)),
            40,
            Vec3(0),
            screen,
            {screen.Min + engine::Vec2(40, 250), screen.Max - engine::Vec2(40, 270)}};
  }

  static engine::Rect AreaOf(const FramingGoal& goal, const FramingView& view, const FramingPlacement& placement) {
    const engine::Camera& camera = *engine::Camera::Main();
    engine::Rect area{engine::Vec2(std::numeric_limits<float>::max()),
                      engine::Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& point : goal.Points) {
      const engine::Vec2 at(
          camera.WorldToScreenPointFrom(point, view.Position + placement.Offset, view.Rotation, view.FieldOfView));
      area = {glm::min(area.Min, at - goal.Margin), glm::max(area.Max, at + goal.Margin)};
    }
    return area;
  }

  // A pad of 2 m square, lying on the ground with its middle there.
  static FramingGoal Pad(FramingRank rank, Vec3 middle) {
    return {rank,
            glm::length(engine::Vec2(middle.x, middle.z)),
            {middle + Vec3(-1, 0, -1), middle + Vec3(1, 0, -1), middle + Vec3(-1, 0, 1), middle + Vec3(1, 0, 1)}};
  }
};

// Whatever it chooses, what it says of each goal holds where it stands: a later lean may have moved one that an
// earlier lean had framed or taken out of sight. Pads lie at random round him, nearer or farther, in three shapes.
TEST_F(Framing, WhatThePlacementSaysOfEachGoalHoldsWhereItStands) {
  const FramingGoal followed{FramingRank::Followed, 0, {Vec3(-0.5F, 0, 0), Vec3(0.5F, 2.2F, 0)}};
  const FramingLimits limits{{}, 7, 9};
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-16, 16);
  std::uniform_int_distribution<int> rank(static_cast<int>(FramingRank::Underfoot), static_cast<int>(FramingRank::Far));
  int allFramed = 0;
  for (int layout = 0; layout < 150; ++layout) {
    std::vector<FramingGoal> goals{followed};
    for (int pad = 1 + layout % 4; pad > 0; --pad) {
      goals.push_back(Pad(static_cast<FramingRank>(rank(random)), Vec3(across(random), 0, across(random))));
    }
    for (const engine::Int2 shape : {engine::Int2(720, 1280), engine::Int2(1280, 720), engine::Int2(1080, 2400)}) {
      SCOPED_TRACE(testing::PrintToString(layout) + " " + testing::PrintToString(shape));
      engine::Screen().Resize(shape);
      const FramingView view = ViewOnTheOrigin();
      const std::optional<FramingPlacement> placement = PlaceFraming(*engine::Camera::Main(), view, limits, goals);
      ASSERT_TRUE(placement.has_value());
      EXPECT_TRUE(placement->Framed[0]);
      allFramed += std::ranges::count(placement->Framed, true) == std::ssize(goals) ? 1 : 0;
      const engine::Rect sight{view.Screen.Min - 1.0F, view.Screen.Max + 1.0F};
      for (size_t i = 0; i < goals.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Rect area = AreaOf(goals[i], view, *placement);
        const bool isInside = area.Min.x >= view.Free.Min.x - 1 && area.Max.x <= view.Free.Max.x + 1 &&
                              area.Min.y >= view.Free.Min.y - 1 && area.Max.y <= view.Free.Max.y + 1;
        const bool isOut = area.Max.x < sight.Min.x || area.Min.x > sight.Max.x || area.Max.y < sight.Min.y ||
                           area.Min.y > sight.Max.y;
        EXPECT_TRUE(!placement->Framed[i] || isInside);
        EXPECT_TRUE(!placement->Whole[i] || isInside || isOut);
      }
    }
  }
  // Both kinds of layout are among them.
  EXPECT_GT(allFramed, 20);
  EXPECT_LT(allFramed, 400);
}

// A pad beside him that the view does not show whole at rest is brought wholly into the free area.
TEST_F(Framing, APadBesideHimIsFramed) {
  for (const auto& [shape, right] :
       {std::pair(engine::Int2(720, 1280), 7.0F), std::pair(engine::Int2(1280, 720), 21.0F)}) {
    engine::Screen().Resize(shape);
    const FramingView view = ViewOnTheOrigin();
    const std::vector<FramingGoal> goals{{FramingRank::Followed, 0, {Vec3(0)}},
                                         Pad(FramingRank::Near, Vec3(right, 0, 0))};
    const std::optional<FramingPlacement> placement = PlaceFraming(*engine::Camera::Main(), view, {{}, 7, 9}, goals);
    ASSERT_TRUE(placement.has_value());
    EXPECT_GT(placement->Offset.x, 0.5F);
    EXPECT_EQ(placement->Framed, std::vector<bool>({true, true}));
  }
}

}  // namespace
}  // namespace shell
