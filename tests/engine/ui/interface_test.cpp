#include "engine/ui/interface.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/queries.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

class InterfaceTest : public support::EngineTest {
 protected:
  // A sign of two parts in the middle of the view, 100 x 60 design pixels wide in all, and its middle.
  Vec2 SpawnSign(std::string_view mode = "World", std::string_view badge = "image: {}") {
    const auto& camera = Spawn("{position: [0, 0, -10], components: [Camera: {}]}").RequireComponent<Camera>();
    Spawn(fmt::format(R"({{name: Sign, canvas: {{mode: {}}}, rect: {{size: [100, 60]}}, children: [
      {{name: Badge, rect: {{size: [100, 60]}}, {}}},
      {{name: Count, rect: {{size: [100, 60]}}, text: {{text: "0/18"}}}}]}})",
                      mode, badge));
    return Vec2(camera.WorldToScreenPoint({0, 0, 0}));
  }

  void SpawnPanel(float gap, std::string_view panel = "image: {}") {
    Spawn(fmt::format("{{canvas: {{}}, children: [{{name: Panel, rect: {{position: [{}, 0], size: 100}}, {}}}]}}",
                      SignHalfWidth() + gap + 50, panel));
  }

  // On the screen, in design pixels.
  static float SignHalfWidth() {
    const Camera& camera = *Camera::Main();
    return (camera.WorldToScreenPoint({0.5F, 0, 0}).x - camera.WorldToScreenPoint({0, 0, 0}).x) /
           Canvas::ScreenScaleFactor();
  }

  // Drawn and tapped; a sign that is left out is still listed, for those who judge the layout.
  static bool IsSignShown() {
    const std::vector<ShownGraphic> shown = Ui().Shown();
    return std::ranges::any_of(shown, [](const ShownGraphic& graphic) {
      const SceneObject* parent = graphic.View->Owner().Parent();
      return parent != nullptr && parent->Name() == "Sign" && !graphic.IsLeftOut;
    });
  }
};

TEST_F(InterfaceTest, ASignInTheWorldIsLeftOutWholeWhileItComesNearAPanel) {
  struct Case {
    float Gap;          // design pixels from the sign's right edge to a panel's left edge, less than 0 over it
    std::string Panel;  // more of the panel
    bool IsShown;
  };
  const std::vector<Case> cases = {
      {200, "image: {}", true},
      {-20, "image: {}", false},
      {8, "image: {}", false},  // beside it, within the clearance
      {20, "image: {}", true},
      {-20, "image: {color: [black, 0.25]}", true},  // the world shows through
      {-20, "image: {}, components: [CanvasGroup: {alpha: 0.3}]", true},
      {-20, "image: {}, active: false", true},
      {-20, "image: {}, components: [SignsPassUnder: {}]", true},
      {200, "image: {}, components: [WorldSignsHider: {}]", false},
      {200, "image: {}, components: [WorldSignsHider: {enabled: false}]", true},
  };
  for (const auto& [gap, panel, isShown] : cases) {
    Restart();
    SpawnSign();
    SpawnPanel(gap, panel);
    Step();
    EXPECT_EQ(IsSignShown(), isShown) << gap << " " << panel;
    EXPECT_EQ(FindVisible("Badge").has_value(), isShown) << gap << " " << panel;
  }
}

// A bubble to open a store, say: were it left out, nothing else would let the player open it.
TEST_F(InterfaceTest, ASignWithAButtonStaysShownAndTakesTapsBesideAPanel) {
  const Vec2 middle = SpawnSign("World", "image: {}, button: {}");
  SpawnPanel(8);
  Step();
  EXPECT_TRUE(IsSignShown());
  EXPECT_NE(Ui().Raycast(middle), nullptr);
}

TEST_F(InterfaceTest, ABackdropHidesNoSign) {
  SpawnSign();
  Spawn("{canvas: {}, children: [{name: Dimmer, image: {color: [black, 0.6]}}]}");
  Step();
  EXPECT_TRUE(IsSignShown());
}

TEST_F(InterfaceTest, AMarkingOnTheGroundStaysUnderAPanel) {
  SpawnSign("Ground");
  SpawnPanel(-20);
  Step();
  EXPECT_TRUE(IsSignShown());
}

// What keeps clear of a panel is clear of it from the frame in which the panel starts to fade in, when it shows nothing
// yet, and a screen's backdrop hides the world from then on.
TEST_F(InterfaceTest, APanelCoversItsPlaceFromTheFrameItStartsToFadeIn) {
  struct Case {
    std::string Panel;
    size_t Panels;
    bool HasBackdrop = false;
  };
  const std::vector<Case> cases = {
      {"rect: {size: 100}, image: {}, components: [CanvasGroup: {alpha: 0}]", 1},
      {"rect: {size: 100}, image: {color: [black, 0]}, components: [CanvasGroup: {alpha: 0}]", 0},  // it shows nothing
      {"rect: {size: 100}, image: {}, active: false", 0},
      {"image: {color: [black, 0.6]}, components: [CanvasGroup: {alpha: 0}]", 0, true},
  };
  for (const auto& [panel, panels, hasBackdrop] : cases) {
    Restart();
    Spawn(fmt::format("{{canvas: {{}}, children: [{{name: Panel, {}}}]}}", panel));
    Step();
    const ScreenCover cover = Ui().Cover();
    EXPECT_EQ(cover.Panels.size(), panels) << panel;
    EXPECT_EQ(cover.HasBackdrop, hasBackdrop) << panel;
  }
}

}  // namespace
