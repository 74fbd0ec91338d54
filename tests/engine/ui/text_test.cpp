/*
 * Lays out strings directly with a Font to check wrapping, shrinking, alignment and kerning, then
 * spawns texts in a scene to check the vertices drawn and the faults reported. Layout tests need
 * no engine; the scene tests go through the interface and its queries.
 */
#include "engine/ui/text.h"

#include "engine/ui/interface.h"
#include "engine/ui/queries.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(TextLayoutTest, WrapsThenShrinksThenOverflows) {
  struct Case {
    const char* String;
    Vec2 Box;
    int Lines;
    bool Shrinks;
    bool Overflows;
  };
  Font font;
  // Wrapping is tried first. A box 44 high has no room for two lines, so the text shrinks to fit
  // one; a single word cannot wrap, so it shrinks too, and overflows if 20 is still too wide. An
  // empty line counts as a line.
  for (const Case& test : std::vector<Case>{{"Руби деревья", {400, 50}, 1, false, false},
                                            {"Руби деревья", {220, 100}, 2, false, false},
                                            {"Руби деревья", {220, 44}, 1, true, false},
                                            {"Руби\n\nдеревья", {400, 200}, 3, false, false},
                                            {"Лесопилка", {160, 200}, 1, true, false},
                                            {"Лесопилка", {60, 200}, 1, true, true}}) {
    SCOPED_TRACE(testing::Message() << test.String << " in " << test.Box.x << " x " << test.Box.y);
    const TextLayout layout = LayOutText(font, test.String, {.Size = 40, .MinSize = 20}, test.Box);
    EXPECT_EQ(layout.Lines, test.Lines);
    EXPECT_EQ(layout.Size < 40, test.Shrinks);
    EXPECT_EQ(layout.Overflows, test.Overflows);
  }
}

TEST(TextLayoutTest, AlignsEachLineWithoutItsTrailingBlanks) {
  Font font;
  const TextLayout layout = LayOutText(font, "oooo   o  ", {.Alignment = {1, 1}}, {100, 200});
  ASSERT_EQ(layout.Lines, 2);
  // Blanks yield no glyphs, so these are the last o of each line. Right-aligned, they share a
  // position unless trailing blanks push one aside.
  EXPECT_NEAR(layout.Glyphs[3].Pen.x, layout.Glyphs[4].Pen.x, 0.01F);
  EXPECT_THAT(layout.Max, support::IsNear(Vec2(100, 200), 0.01F));
}

TEST(TextLayoutTest, BalancesCentredLines) {
  Font font;
  const TextLayout layout = LayOutText(font, "oo oo oo oo", {}, {150, 200});
  ASSERT_EQ(layout.Lines, 2);
  // Glyph 4 starts the third pair. Both lines start at the same place if they hold two pairs each;
  // three and one would not.
  EXPECT_NEAR(layout.Glyphs[0].Pen.x, layout.Glyphs[4].Pen.x, 0.01F);
}

TEST(FontTest, KernsPairs) {
  Font font;
  EXPECT_LT(font.Shape("AV").front().Advance, font.Shape("A").front().Advance);
}

using TextTest = support::EngineTest;

TEST_F(TextTest, AnimatedGlyphsAreDrawnAndNeverAccumulate) {
  auto& text = Spawn("{canvas: {}, text: 'Я b'}").RequireComponent<Text>();
  const auto firstVertex = [] {
    OverlayFrame frame;
    Ui().BuildOverlay(frame, Screen().Size());
    return frame.Screen.Vertices.at(0);
  };
  const Vec3 rest = firstVertex().Position;

  for (int frame = 0; frame < 2; ++frame) {
    std::vector<GlyphQuad>& glyphs = text.RebuildGlyphs();
    ASSERT_EQ(glyphs.size(), 2);
    // The index counts characters, not bytes, and includes the blank, which has no quad of its
    // own.
    EXPECT_EQ(glyphs[1].CharacterIndex, 2);
    glyphs[0].Vertices[0].y += 10;
    glyphs[0].Colors[0] = {1, 0, 0, 1};
    // The second round expects the same offset of 10, not 20, so RebuildGlyphs() must start from
    // the resting layout each time.
    EXPECT_THAT(firstVertex().Position, support::IsNear(rest + Vec3(0, 10, 0), 0.01F));
    EXPECT_EQ(firstVertex().Color, Vec4(1, 0, 0, 1));
  }
}

TEST_F(TextTest, QueriesListVisibleTextsAndTheirFaults) {
  Spawn(R"({canvas: {}, children: [
    {name: Fine, text: Fine},
    {name: Off, text: Off, active: false},
    {name: Away, text: Away, rect: {position: [2000, 0]}},
    {name: Cramped, text: Cramped, rect: {size: 20}},
    {name: Edge, text: Edge, rect: {anchor: left, position: [-100, 0], size: 200}},
    {name: Odd, text: 木}]})");
  // Edge spans -100 to 100 and is listed because part of it is on the screen; Away lies wholly
  // outside and Off is inactive.
  EXPECT_THAT(VisibleTexts(), ElementsAre("Fine", "Cramped", "Edge", "木"));
  EXPECT_THAT(FindTextFaults(), ElementsAre(HasSubstr("\"Cramped\" does not fit"), HasSubstr("\"Edge\" leaves"),
                                            HasSubstr("typeface lacks")));
}

}  // namespace
