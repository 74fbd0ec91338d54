#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

namespace engine {
namespace {

constexpr float kShrinkStep = 0.96F;
constexpr float kSlack = 0.01F;  // keeps rounding from deciding an exact fit

struct Line {
  std::span<const ShapedGlyph> Glyphs;
  float Width = 0;  // ems, without trailing blanks
};

bool IsBlank(const ShapedGlyph& glyph) { return glyph.Character == U' ' || glyph.Character == U'\n'; }

// A word is never split: one that is too long overflows, which makes the text shrink.
std::vector<Line> BreakLines(std::span<const ShapedGlyph> glyphs, float maxWidth) {
  std::vector<Line> lines;
  Line line;  // up to the end of its last whole word
  size_t start = 0;
  float pen = 0;
  for (size_t word = 0; word < glyphs.size();) {
    if (IsBlank(glyphs[word])) {
      pen += glyphs[word].Advance;
      if (glyphs[word++].Character != U'\n') continue;
      lines.push_back(std::exchange(line, {}));
      start = word;
      pen = 0;
      continue;
    }
    size_t end = word;
    float width = 0;
    for (; end < glyphs.size() && !IsBlank(glyphs[end]); ++end) width += glyphs[end].Advance;
    if (!line.Glyphs.empty() && pen + width > maxWidth) {
      lines.push_back(line);
      start = word;
      pen = 0;
    }
    pen += width;
    line = {glyphs.subspan(start, end - start), pen};
    word = end;
  }
  lines.push_back(line);
  return lines;
}

// In ems. A line counts as one em high, with its capitals in the middle, so that a label looks centred.
Vec2 Extent(const std::vector<Line>& lines, float lineSpacing) {
  return {std::ranges::max(lines, {}, &Line::Width).Width, 1 + static_cast<float>(lines.size() - 1) * lineSpacing};
}

// As many lines, but as narrow as can be, so that no word is left alone on the last.
std::vector<Line> Balance(std::span<const ShapedGlyph> glyphs, std::vector<Line> lines) {
  const auto widest = [](const std::vector<Line>& set) { return Extent(set, 0).x; };
  while (true) {
    std::vector<Line> narrower = BreakLines(glyphs, widest(lines) - kSlack);
    if (narrower.size() != lines.size() || widest(narrower) >= widest(lines)) return lines;
    lines = std::move(narrower);
  }
}

}  // namespace

TextLayout LayOutText(Font& font, std::string_view text, const TextFormat& format, Vec2 box) {
  TextLayout layout;
  layout.Size = format.Size;
  if (text.empty()) return layout;

  const std::vector<ShapedGlyph> glyphs = font.Shape(text);
  const float minSize = std::max(format.MinSize, format.Size / 100);
  std::vector<Line> lines;
  Vec2 extent;
  while (true) {
    lines = BreakLines(glyphs, format.Wrap ? (box.x + kSlack) / layout.Size : std::numeric_limits<float>::max());
    extent = Extent(lines, format.LineSpacing) * layout.Size;
    layout.Overflows = extent.x > box.x + kSlack || extent.y > box.y + kSlack;
    if (!layout.Overflows || layout.Size <= minSize) break;
    layout.Size = std::max(minSize, layout.Size * kShrinkStep);
  }

  if (format.Wrap && format.Alignment.x == 0.5F) {
    lines = Balance(glyphs, std::move(lines));
    extent = Extent(lines, format.LineSpacing) * layout.Size;
  }

  layout.Lines = static_cast<int>(lines.size());
  layout.Min = (box - extent) * format.Alignment;
  layout.Max = layout.Min + extent;
  float baseline = layout.Max.y - (1 + Font::kCapitalHeight) / 2 * layout.Size;
  for (const Line& line : lines) {
    Vec2 pen((box.x - line.Width * layout.Size) * format.Alignment.x, baseline);
    for (const ShapedGlyph& glyph : line.Glyphs) {
      if (!IsBlank(glyph)) layout.Glyphs.push_back({glyph.Id, glyph.Index, pen + glyph.Offset * layout.Size});
      pen.x += glyph.Advance * layout.Size;
    }
    baseline -= format.LineSpacing * layout.Size;
  }
  return layout;
}

}  // namespace engine
