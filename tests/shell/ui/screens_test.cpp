/*
 * Shows and hides screens through ShowScreenTag entities and checks what becomes visible, how it
 * moves or fades, and what its buttons do. Each test builds its screens with RunWithScreens, sends
 * tags, then lets time pass for the switchers to work. Positions are in window pixels, so several
 * tests change the window or its safe area.
 */
#include "shell/ui/screens.h"

#include "engine/core/clock.h"
#include "engine/device/haptics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "shell/shell_test.h"
#include "shell/ui/buttons.h"

namespace shell {
namespace {

using engine::Vec2;
using engine::Vec3;
using support::IsNear;
using testing::ElementsAre;
using testing::Pair;

const Vec2 kMiddle{360, 640};
constexpr ShowScreenTag kShow{0, 0};
// An id of kHideAll hides whatever layer 0 shows.
constexpr ShowScreenTag kHide{0, ShowScreenTag::kHideAll};

class Screens : public support::ShellTest {
 protected:
  // Lists (layer, id) in the order of the filter, and checks on the way that each screen's object
  // agrees with its Active flag.
  std::vector<std::pair<int, int>> Active() const {
    std::vector<std::pair<int, int>> active;
    for (auto [entity, screen] : ecs::Filter<UIScreen>(World())) {
      EXPECT_EQ(screen.Screen->Owner().IsActive(), screen.Active);
      if (screen.Active) active.emplace_back(screen.Layer, screen.ID);
    }
    return active;
  }
};

TEST_F(Screens, EachLayerShowsTheScreenAskedForLastAndMakesItOnlyOnce) {
  RunWithScreens("template: ui/Screen");
  // All three requests fall in one frame. On layer 0 the later one wins, yet the overridden screen
  // 0 is made too, which the lookup of Tested below relies on.
  World().NewEntity(ShowScreenTag{1, 0});
  World().NewEntity(kShow);
  Send(ShowScreenTag{0, 1});
  EXPECT_THAT(Active(), ElementsAre(Pair(1, 0), Pair(0, 1)));

  int shown = 0;
  const auto listening = Named("Tested")->RequireComponent<ECSUIScreen>().OnShow.Subscribe([&] { ++shown; });
  Send(kShow);
  // Showing a screen that is already up raises OnShow again but makes no new one.
  Send(kShow);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(Count<ScreenUpdateTag>(), 1);
  EXPECT_EQ(Count<UIScreen>(), 3);

  Send(kHide);
  EXPECT_THAT(Active(), ElementsAre(Pair(1, 0)));
  EXPECT_EQ(Count<ScreenUpdateTag>(), 0);
}

TEST_F(Screens, AnUnknownScreenIsReportedOnceAndLeavesNothingBehind) {
  RunWithScreens("template: ui/Screen");
  Send(ShowScreenTag{1, 7});  // only in the second listing of its layer
  Step(3);
  EXPECT_THAT(TakeErrors(), ElementsAre("There is no screen with id 7 on layer 1"));
  // The request itself is gone as well, so the error does not come back in later frames.
  EXPECT_EQ(World().EntityCount(), 0);
}

TEST_F(Screens, ASlidingScreenComesToRestInAWindowOfAnySizeAndAShowStopsItsHiding) {
  RunWithScreens("template: ui/SlidingScreen");
  Send(kShow);
  const engine::SceneObject& content = *Named("Content");
  Step(4);
  // The content rises from below the window towards its middle at 640 and is still on its way.
  EXPECT_THAT(content.Position().y, testing::AllOf(testing::Gt(-640), testing::Lt(300)));
  RunFor(0.3);
  EXPECT_THAT(content.Position(), IsNear(Vec3(kMiddle, 0), 0.01F));
  engine::Screen().Resize({1600, 900});
  Step();
  EXPECT_THAT(content.Position(), IsNear(Vec3(800, 450, 0), 0.01F));

  Send(kHide);
  Step(3);
  EXPECT_LT(content.Position().y, 400);
  // Comes while the content is sliding out. A hide left running would have switched it off within
  // the next 0.5 s.
  Send(kShow);
  RunFor(0.5);
  EXPECT_TRUE(content.IsActive());
  EXPECT_THAT(content.Position(), IsNear(Vec3(800, 450, 0), 0.01F));

  Send(kHide);
  RunFor(0.3);
  EXPECT_FALSE(content.IsActive());
}

TEST_F(Screens, AFadingScreenFadesBothWaysEvenWhileTheGameStandsStill) {
  RunWithScreens("template: ui/FadingScreen");
  // From here on the fades can progress only on unscaled time.
  engine::Time().SetScale(0);
  // The second round shows that a screen which has faded out starts from a low alpha again.
  for (int round = 0; round < 2; ++round) {
    Send(kShow);
    const auto& group = Named("Tested")->RequireComponent<engine::CanvasGroup>();
    EXPECT_LT(group.Alpha(), 0.2F);
    RunFor(0.3);
    EXPECT_EQ(group.Alpha(), 1);

    Send(kHide);
    Step(4);
    EXPECT_THAT(group.Alpha(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    // Input is cut off while the screen is still partly visible, so it takes no taps as it fades.
    EXPECT_FALSE(group.Owner().RequireComponent<engine::PointerRaycaster>().IsEnabled());
    RunFor(0.3);
    EXPECT_FALSE(group.Owner().IsActive());
  }
}

TEST_F(Screens, AChainWaitsForItsSleepAndWithoutAHideChainOnlyItsFirstStepHides) {
  RunWithScreens(R"(
rect: {}
canvas: {}
components:
  - PointerRaycaster: {}
  - CanvasSwitcher: {canvas: ., raycaster: .}
  - SleepSwithcer: {}
  - VibroEffectForScreen: {vibroType: Success}
  - ECSUIScreen: {showSwitchersChain: [".:CanvasSwitcher", ".:SleepSwithcer", ".:VibroEffectForScreen"]})");
  Send(kShow);
  RunFor(0.4);
  EXPECT_TRUE(engine::Haptics().Played().empty());
  RunFor(0.2);
  // Hiding runs the canvas step alone. If the whole chain ran, Success would be played a second
  // time.
  Send(kHide);
  RunFor(1);
  EXPECT_THAT(engine::Haptics().Played(), ElementsAre(engine::HapticPreset::Success));
  EXPECT_FALSE(Named("Tested")->RequireComponent<engine::Canvas>().IsEnabled());
}

TEST_F(Screens, AKitButtonBouncesTicksAndActsOnlyWhileItIsInteractable) {
  RunWithScreens(R"(
template: ui/Screen
children:
  - name: Next
    template: ui/PrimaryButton
    components:
      - ShowScreenButton: {targetLayer: 1}
      - ButtonSubGraphicsColorer: {subGraphics: [Gloss]})",
                 "template: ui/Screen", "", "{type: VibroServiceProvider},");
  Send(kShow);
  auto& button = Named("Next")->RequireComponent<ButtonWithPointerEvents>();
  // A disabled button still tints its graphics and ticks, with Warning, but its face keeps its
  // size and no screen opens. Enabled, it shrinks, ticks with LightImpact and adds the screen of
  // layer 1, making two.
  for (const bool interactable : {false, true}) {
    button.SetInteractable(interactable);
    Press(kMiddle);
    RunFor(0.3);
    EXPECT_EQ(Named("Face")->LocalScale().x < 0.95F, interactable);
    EXPECT_EQ(Named("Gloss")->RequireComponent<engine::Image>().Tint(), button.Colors().pressed);
    Release();
    RunFor(0.3);
    EXPECT_EQ(Named("Face")->LocalScale().x, 1);
    EXPECT_EQ(Count<UIScreen>(), interactable ? 2 : 1);
  }
  EXPECT_THAT(engine::Haptics().Played(),
              ElementsAre(engine::HapticPreset::Warning, engine::HapticPreset::LightImpact));
}

TEST_F(Screens, ContentKeepsClearOfANotch) {
  // The rectangle is given by two corners, so the usable height is 1180 - 40 = 1140 and its middle
  // is (40 + 1180) / 2 = 610.
  engine::Screen().Resize({720, 1280}, engine::Rect{{0, 40}, {720, 1180}});
  RunWithScreens("template: ui/Screen");
  Send(kShow);
  EXPECT_THAT(engine::RectTransform::Of(*Named("Content")).Size(), IsNear(Vec2(720, 1140), 0.01F));
  EXPECT_NEAR(Named("Content")->Position().y, 610, 0.01F);
}

}  // namespace
}  // namespace shell
