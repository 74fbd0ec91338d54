/*
 * Draws small scenes off screen and checks the colour of single pixels. SetUp writes a palette and
 * two models and spawns a floor, a light and a camera. Each test then adds models, lamps or
 * overlay quads, calls Draw to capture a picture, and reads it back with ColorAt, which asks the
 * main camera where a world point lands, or with Pixel.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/offscreen_context.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using support::IsNear;

constexpr float kTolerance = 0.03F;
const Vec3 kRed(1, 0, 0);
const Vec3 kGreen(0, 1, 0);
const Vec3 kBlue(0, 0, 1);

// Hands the renderer a frame that the test filled in beforehand. It is copied on each call, so a
// test can change it between two draws.
struct FixedOverlay final : OverlaySource {
  OverlayFrame Frame;

  void BuildOverlay(OverlayFrame& frame, Int2 /*screenSize*/) override { frame = Frame; }
};

// `vertex.Position` and `vertex.Uv` are those of the first corner.
void AddQuad(OverlayLayer& layer, const OverlayVertex& vertex, Vec3 right, Vec3 up, Vec2 uvSize) {
  // Indices count from the start of the layer, so a second quad has to be offset by the vertices
  // already there.
  const auto first = static_cast<uint32_t>(layer.Vertices.size());
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    OverlayVertex& added = layer.Vertices.emplace_back(vertex);
    added.Position += right * corner.x + up * corner.y;
    added.Uv += uvSize * corner;
  }
  // Two triangles that share the diagonal between corners 1 and 2.
  for (const uint32_t index : {0, 1, 2, 2, 1, 3}) layer.Indices.push_back(first + index);
}

// A white floor under a blue sky, lit half by the sky and half by a sun that shines to the right.
class RendererTest : public support::EngineTest {
 protected:
  void SetUp() override {
    options.ScreenSize = {200, 200};
    WriteContent("config/Palette", "colors: {white: '#ffffff', red: '#ff0000', green: '#00ff00', pane: '#0000ff80'}");
    WriteContent("models/Floor", "shapes: [{shape: box, color: white, position: [0, -0.5, 0], size: [30, 1, 30]}]");
    WriteContent("models/Block", "shapes: [{shape: box, color: red, position: [0, 1, 0], size: 2}]");
    // The screen size and the files are set before this, so that the engine starts with them.
    Restart();
    Spawn(R"(
model: Floor
components:
  - Environment: {sunRotation: [45, 90, 0], sun: '#9d9d9d', skyAmbient: '#808080', groundAmbient: '#808080',
                  zenith: '#0000ff', horizon: '#0000ff', shadowDistance: 40, groundLevel: -0.5}
children: [{position: [0, 10, -10], rotation: [40, 0, 0], components: [Camera: {fieldOfView: 60}]}])");
  }

  void Draw() { _picture = renderer.Capture(Screen().Size(), &overlay); }
  // Screen y counts up from the bottom and picture rows count down from the top: on a screen 200
  // high, y = 198 is row 1.
  Vec3 Pixel(Int2 screen) const { return Vec3(_picture.At(screen.x, _picture.Size.y - 1 - screen.y)) / 255.0F; }
  Vec3 ColorAt(Vec3 world) const { return Pixel(Camera::Main()->WorldToScreenPoint(world)); }

  // Members are built in this order and destroyed in reverse, so the context is there before the
  // renderer and outlives it.
  OffscreenContext context;
  Renderer renderer;
  FixedOverlay overlay;

 private:
  Picture _picture;
};

TEST_F(RendererTest, DrawsLitModelsTheirShadowsAndTheSky) {
  Spawn("model: Block");
  Spawn("{model: Block, position: [-5, 0, 0], scale: [-1, 1, 1]}");
  Spawn("{model: {model: Block, castShadows: false, recolor: {red: green}}, position: [0, 0, -4]}");
  Draw();
  EXPECT_THAT(ColorAt({0, 2, 0}), IsNear(kRed, kTolerance));
  EXPECT_THAT(ColorAt({-5, 2, 0}), IsNear(kRed, kTolerance)) << "mirrored";
  EXPECT_THAT(ColorAt({0, 2, -4}), IsNear(kGreen, kTolerance));
  // The sun comes down at 45 degrees, so a block 2 high with its edge at x = 1 shades the floor as
  // far as x = 3. Only the sky's half of the light is left here. The green block casts nothing, so
  // the same spot beside it stays white.
  EXPECT_THAT(ColorAt({2.2, 0, 0}), IsNear(Vec3(0.5), kTolerance));
  EXPECT_THAT(ColorAt({2.5, 0, -4}), IsNear(kOne, kTolerance));
  EXPECT_THAT(Pixel({100, 198}), IsNear(kBlue, kTolerance));
  // The floor and three blocks are seen, and all of them but the green block are drawn again for
  // shadows, at 12 triangles each. The sky takes one more.
  EXPECT_EQ(renderer.Stats().Triangles, (4 + 3) * 12 + 1);
}

// Whether by samples or, on the processor, by a filter: a pixel that the slanting top edge of the block cuts is a
// blend.
TEST_F(RendererTest, AnEdgeIsSmoothedAndWhatLiesEitherSideOfItIsNot) {
  Spawn("{model: Block, rotation: [0, 20, 0]}");
  Draw();
  const Vec3 top = Camera::Main()->WorldToScreenPoint({0, 2, 0});
  const Vec3 beyond = Pixel(Int2(top) + Int2(0, 30));
  std::vector<float> greens;
  // Walks up the screen from the middle of the block's top, across its far edge, onto the floor
  // behind. Red has no green in it and the floor has, so a value in between marks a blended pixel.
  for (int y = 0; y < 30; ++y) greens.push_back(Pixel(Int2(top) + Int2(0, y)).g);
  EXPECT_THAT(greens, testing::Contains(testing::AllOf(testing::Gt(0.1F), testing::Lt(beyond.g - 0.1F))));
  EXPECT_THAT(ColorAt({0, 2, 0.5}), IsNear(kRed, kTolerance));
  EXPECT_THAT(beyond, IsNear(Pixel(Int2(top) + Int2(0, 40)), kTolerance));
}

TEST_F(RendererTest, GlowAndLampsShineInShadowAndGlassShowsWhatIsBehind) {
  WriteContent("models/Ember", "shapes: [{shape: box, color: green, size: [1, 0.1, 1], glow: 1}]");
  WriteContent("models/Pane", "shapes: [{shape: box, color: pane, size: [2, 0.1, 2]}]");
  Spawn("{model: Block, scale: [1, 2, 3]}");
  Spawn("{model: Ember, position: [3, 0, -2]}");
  Spawn("{position: [3, 0, 1], components: [Lamp: {color: red, intensity: 0.5, range: 3}]}");
  Spawn("{position: [3, -1, 2.5], components: [Lamp: {range: 3}]}");
  Spawn("{model: Pane, position: [-4, 0.2, 0]}");
  Draw();
  EXPECT_THAT(ColorAt({3, 0, -2}), IsNear(kGreen, kTolerance));
  // The block is 4 high here and shades the floor to x = 5, which leaves 0.5 from the sky; the
  // lamp adds 0.5 of red. The second lamp is within range of this point but lies below
  // `groundLevel`.
  EXPECT_THAT(ColorAt({3, 0, 1}), IsNear(Vec3(1, 0.5, 0.5), kTolerance)) << "only the lamp above ground counts";
  EXPECT_THAT(ColorAt({-4, 0.2, 0}), IsNear(Vec3(0.5, 0.5, 1), kTolerance));
}

TEST_F(RendererTest, ALandscapeChangesColoursAndModelsWhileItIsActive) {
  WriteContent("models/Tower", "shapes: [{shape: box, color: green, position: [0, 1, 0], size: 2}]");
  WriteContent("models/Village", "shapes: [{model: Block, position: [-4, 0, 0]}]");
  Spawn("model: Block");
  Spawn("model: Village");
  WriteContent("models/Weed", "shapes: [{shape: box, color: red}]");
  Spawn("{model: Weed, position: [-3, 0, -4]}");
  // White turns blue, Block becomes Tower, and Weed is replaced by nothing, so the floor shows in
  // its place. Village holds its Block as a piece of its own model, and the swap must reach that
  // one too.
  SceneObject& landscape =
      Spawn("components: [Landscape: {colors: {white: '#0000ff'}, models: {Block: Tower, Weed: ~}}]");
  // Going back to active at the end checks that the change can be undone and then made again.
  for (const bool active : {true, false, true}) {
    landscape.SetActive(active);
    Draw();
    EXPECT_THAT(ColorAt({0, 2, 0}), IsNear(active ? kGreen : kRed, kTolerance));
    EXPECT_THAT(ColorAt({-4, 2, 0}), IsNear(active ? kGreen : kRed, kTolerance));
    EXPECT_THAT(ColorAt({0, 0, -4}), IsNear(active ? kBlue : kOne, kTolerance));
    EXPECT_THAT(ColorAt({-3, 0.5, -4}), IsNear(active ? kBlue : kRed, kTolerance));
  }
}

TEST_F(RendererTest, ModelsHideGroundMarkingsButNotWhatIsOnTop) {
  Spawn("model: Block");
  const auto strip = [](float x, Vec3 color) {
    return OverlayVertex{.Position = {x, 0.05, -4}, .Uv = {-1, -1}, .Color = {color, 1}, .Shape = {1, 1, 0, 0}};
  };
  AddQuad(overlay.Frame.WorldOccluded, strip(-1, kGreen), kRight, {0, 0, 9}, {2, 2});
  AddQuad(overlay.Frame.WorldOnTop, strip(0, kBlue), kRight, {0, 0, 9}, {2, 2});
  Draw();
  EXPECT_THAT(ColorAt({-0.5, 0, -3}), IsNear(kGreen, kTolerance));
  // The line of sight through this point meets the ground near z = 2.4, where the green strip
  // lies, so red shows that the block hides it. The blue strip beside it is drawn over the block.
  EXPECT_THAT(ColorAt({-0.5, 2, 0}), IsNear(kRed, kTolerance));
  EXPECT_THAT(ColorAt({0.5, 2, 0}), IsNear(kBlue, kTolerance));
}

TEST_F(RendererTest, BoxesGlyphsAndIconsShareOneDrawEvenWithoutACamera) {
  Camera::Main()->SetEnabled(false);
  // The frame keeps pointers to the glyphs, so they must live until the last Draw.
  GlyphBitmap glyphs{.Width = 2, .Height = 1, .Pixels = {255, 0}, .Version = 1};
  overlay.Frame.Glyphs = &glyphs;
  overlay.Frame.Icons = {&Content().Load<Model>("Block")};
  const auto add = [&](const OverlayVertex& vertex, Vec2 uvSize) {
    AddQuad(overlay.Frame.Screen, vertex, {100, 0, 0}, {0, 100, 0}, uvSize);
  };
  const Vec4 green(kGreen, 1);
  // The box has its middle at Uv 0, a corner radius of 30 and an edge 10 wide. Pixel (5, 50) is
  // therefore on the edge, and (3, 3) is outside the rounded corner: 38 from the corner's centre
  // at (30, 30).
  add({.Uv = {-50, -50}, .EdgeColor = green, .Shape = {50, 50, 30, 10}}, {100, 100});
  // Uv runs from the middle of the full texel to that of the empty one, so the value falls from 1
  // to 0 across 100 pixels. At 0.6 the glyph is filled, at 0.4 it shows its edge, and at 0.2 there
  // is nothing.
  add({.Position = {100, 0, 0}, .Uv = {0.5, 0}, .EdgeColor = green, .Shape = Vec4(0.2), .Fill = OverlayFill::Glyph},
      {1, 1});
  add({.Position = {0, 100, 0}, .Fill = OverlayFill::Icon}, {1, 1});
  Draw();
  for (const auto& [pixel, color] : std::vector<std::pair<Int2, Vec3>>{{{50, 50}, kOne},
                                                                       {{5, 50}, kGreen},
                                                                       {{3, 3}, kZero},
                                                                       {{140, 50}, kOne},
                                                                       {{160, 50}, kGreen},
                                                                       {{180, 50}, kZero},
                                                                       {{2, 198}, kZero}}) {
    EXPECT_THAT(Pixel(pixel), IsNear(color, kTolerance)) << pixel.x << ", " << pixel.y;
  }
  EXPECT_THAT(Pixel({45, 170}), IsNear(kRed, 0.3F));

  // The new version number goes with the new pixels. The glyph must vanish, while the icon, which
  // has not changed, costs no further draw.
  glyphs = {.Width = 2, .Height = 1, .Pixels = {0, 0}, .Version = 2};
  Draw();
  EXPECT_THAT(Pixel({140, 50}), IsNear(kZero, kTolerance));
  EXPECT_EQ(renderer.Stats().DrawCalls, 2) << "the sky and the screen layer; the icon is kept";
}

}  // namespace
