/*
 * Renders one image at a time off screen and samples the middle of each quarter of the picture, to
 * see which parts its fill, edge and alpha leave visible.
 */
#include "engine/ui/image.h"

#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/ui/interface.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

class ImageTest : public support::EngineTest {
 protected:
  void SetUp() override {
    // The size has to be set before Restart(), which starts the engine with these options. The
    // picture is a tenth of the 720 x 1280 design size, so an edge of 640 design pixels covers the
    // lower 64 rows.
    options.ScreenSize = {72, 128};
    Restart();
  }

  // The red of the top right, bottom right, bottom left and top left quarter of a canvas over black, in tenths.
  std::array<int, 4> Quarters(const std::string& object) {
    SceneObject& canvas = Spawn("{canvas: {}, image: {color: '#000000'}, children: [{name: A, " + object + "}]}");
    const Picture picture = _renderer.Capture(Screen().Size(), &Ui());
    // Hidden once captured, so that it does not show in the next case's picture.
    canvas.SetActive(false);
    // Adding 12, about half a tenth of 255, makes the integer division round: 255 gives 10, and 51
    // gives 630 / 255 = 2. An alpha of 0x80 times 0.4 is about 0.2, which gives 2 as well.
    const auto red = [&picture](int x, int y) { return (picture.At(x, y).r + 12) * 10 / 255; };
    return {red(54, 32), red(54, 96), red(18, 96), red(18, 32)};
  }

 private:
  // Declared before the renderer, so it is constructed first and destroyed last.
  OffscreenContext _context;
  Renderer _renderer;
};

TEST_F(ImageTest, DrawsWhatItsFillAndAlphaLeave) {
  const std::vector<std::pair<std::string, std::array<int, 4>>> cases = {
      {"image: {}", {10, 10, 10, 10}},
      {"image: {fillAmount: 0}", {0, 0, 0, 0}},
      {"image: {fillAmount: 0.5}", {0, 0, 10, 10}},
      {"image: {fillAmount: 0.5, fillMethod: Bar}", {0, 0, 10, 10}},
      {"image: {fillAmount: 0.5, fillMethod: Vertical}", {0, 10, 10, 0}},
      {"image: {fillAmount: 0.75, fillMethod: Radial}", {10, 10, 10, 0}},
      {"image: {fillAmount: 0.25, fillMethod: Radial, fillStart: -90}", {0, 0, 0, 10}},
      {"image: {edge: 640, edgeColor: '#330000'}", {10, 2, 2, 10}},
      {"image: {color: '#ffffff80'}, components: [CanvasGroup: {alpha: 0.4}]", {2, 2, 2, 2}},
  };
  for (const auto& [object, quarters] : cases) EXPECT_EQ(Quarters(object), quarters) << object;
}

}  // namespace
