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

  // The same, with less room kept along the edges, and panels where a game's controls stand: two in the top corners, a
  // card between them and a banner at the foot.
  static FramingView ViewAmidControls() {
    FramingView view = ViewOnTheOrigin();
    const engine::Vec2 size = view.Screen.Size();
    view.Free = {engine::Vec2(24), size - 24.0F};
    view.Panels = {{{0, size.y - 110}, {230, size.y}},
                   {{size.x - 230, size.y - 110}, size},
                   {{size.x * 0.3F, size.y - 200}, {size.x * 0.7F, size.y - 20}},
                   {{size.x * 0.25F, 0}, {size.x * 0.75F, 100}}};
    return view;
  }

  static bool IsUnderAPanel(const engine::Rect& area, const FramingView& view) {
    return std::ranges::any_of(view.Panels, [&](const engine::Rect& panel) {
      return area.Overlaps({panel.Min + 1.0F, panel.Max - 1.0F});
    });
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
// earlier lean had framed or taken out of sight. Pads lie at random round him, nearer or farther, in three shapes,
// with margins alone and amid controls.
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
    for (const auto& [shape, amidControls] :
         {std::pair(engine::Int2(720, 1280), false), std::pair(engine::Int2(1280, 720), false),
          std::pair(engine::Int2(1080, 2400), false), std::pair(engine::Int2(720, 1280), true),
          std::pair(engine::Int2(1280, 720), true)}) {
      SCOPED_TRACE(testing::PrintToString(layout) + " " + testing::PrintToString(shape) +
                   (amidControls ? " amid controls" : ""));
      engine::Screen().Resize(shape);
      const FramingView view = amidControls ? ViewAmidControls() : ViewOnTheOrigin();
      const std::optional<FramingPlacement> placement = PlaceFraming(*engine::Camera::Main(), view, limits, goals);
      ASSERT_TRUE(placement.has_value());
      EXPECT_TRUE(placement->Framed[0]);
      allFramed += std::ranges::count(placement->Framed, true) == std::ssize(goals) ? 1 : 0;
      const engine::Rect sight{view.Screen.Min - 1.0F, view.Screen.Max + 1.0F};
      for (size_t i = 0; i < goals.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Rect area = AreaOf(goals[i], view, *placement);
        const bool isInside = area.Min.x >= view.Free.Min.x - 1 && area.Max.x <= view.Free.Max.x + 1 &&
                              area.Min.y >= view.Free.Min.y - 1 && area.Max.y <= view.Free.Max.y + 1 &&
                              !IsUnderAPanel(area, view);
        const bool isOut = area.Max.x < sight.Min.x || area.Min.x > sight.Max.x || area.Max.y < sight.Min.y ||
                           area.Min.y > sight.Max.y;
        EXPECT_TRUE(!placement->Framed[i] || isInside);
        EXPECT_TRUE(!placement->Whole[i] || isInside || isOut);
      }
    }
  }
  // Both kinds of layout are among them.
  EXPECT_GT(allFramed, 40);
  EXPECT_LT(allFramed, 650);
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

// A pad that a control lies over is moved off it the shortest way, here past the card's side rather than below it, and
// one too far off to be framed beside the player is taken out of sight rather than left under the card.
TEST_F(Framing, APadUnderAControlIsMovedOffItOrOutOfSight) {
  engine::Screen().Resize(engine::Int2(1280, 720));
  const FramingView view = ViewAmidControls();
  const FramingGoal player{FramingRank::Followed, 0, {Vec3(-0.5F, 0, 0), Vec3(0.5F, 2.2F, 0)}};
  const auto place = [&](const FramingGoal& pad) {
    return PlaceFraming(*engine::Camera::Main(), view, {{}, 7, 0}, {player, pad}).value();
  };

  const FramingGoal underTheCard = Pad(FramingRank::Near, Vec3(10, 0, 14));
  ASSERT_TRUE(IsUnderAPanel(AreaOf(underTheCard, view, {}), view));
  const FramingPlacement moved = place(underTheCard);
  EXPECT_EQ(moved.Framed, std::vector<bool>({true, true}));
  EXPECT_LT(moved.Offset.x, -0.5F);
  EXPECT_LT(std::abs(moved.Offset.z), 0.1F);
  EXPECT_FALSE(IsUnderAPanel(AreaOf(underTheCard, view, moved), view));

  const FramingGoal beyond = Pad(FramingRank::Far, Vec3(0, 0, 20));
  ASSERT_TRUE(IsUnderAPanel(AreaOf(beyond, view, {}), view));
  const FramingPlacement past = place(beyond);
  EXPECT_TRUE(past.Framed[0]);
  EXPECT_TRUE(past.Whole[1]);
  const engine::Rect area = AreaOf(beyond, view, past);
  EXPECT_GT(area.Min.y, view.Screen.Max.y);
}

// A pad between two controls that leave it no room is moved clear of both, here up past the lower one, rather than
// pushed off each in turn back to where it began and judged clear there.
TEST_F(Framing, APadBetweenTwoControlsIsMovedClearOfBoth) {
  engine::Screen().Resize(engine::Int2(1280, 720));
  FramingView view = ViewOnTheOrigin();
  view.Free = {engine::Vec2(24), view.Screen.Size() - 24.0F};
  const FramingGoal player{FramingRank::Followed, 0, {Vec3(-0.5F, 0, 0), Vec3(0.5F, 2.2F, 0)}};
  const FramingGoal pad = Pad(FramingRank::Near, Vec3(6, 0, -4));
  const engine::Rect atRest = AreaOf(pad, view, {});
  // One lies over its left end, and the other, taller, stands against its right edge.
  view.Panels = {{{atRest.Min.x - 300, -50}, {atRest.Min.x + 8, atRest.Max.y - 5}},
                 {{atRest.Max.x, -50}, {atRest.Max.x + 300, atRest.Max.y + 150}}};
  ASSERT_TRUE(IsUnderAPanel(atRest, view));

  const FramingPlacement placement = PlaceFraming(*engine::Camera::Main(), view, {{}, 7, 0}, {player, pad}).value();
  EXPECT_EQ(placement.Framed, std::vector<bool>({true, true}));
  const engine::Rect area = AreaOf(pad, view, placement);
  EXPECT_FALSE(IsUnderAPanel(area, view));
  EXPECT_GT(area.Min.y, atRest.Max.y - 6);
}

}  // namespace
}  // namespace shell
