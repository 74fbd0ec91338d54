/*
 * Draws a label from two cached stages. UpdateLayout breaks the string into lines when the string
 * or the rectangle has changed, and BuildGlyphs makes coloured quads from that layout. An empty
 * _glyphColor marks the quads as stale, which Paint checks. SetText only stores, so the work waits
 * for the next paint or query.
 */
#include "engine/ui/text.h"

#include "engine/content/check.h"
#include "engine/localization/localization.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

constexpr float kWidestOutline = 0.42F;  // in the field's units, leaving room for the outline's own soft edge

}  // namespace

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", _text);
  fields("term", _term);
  fields("size", _size);
  fields("minSize", _minSize);
  fields("wrap", _wrap);
  fields("lineSpacing", _lineSpacing);
  fields("align", _align);
  fields("outline", _outline);
  fields("drop", _drop);
  fields("outlineColor", _outlineColor);
}

void Text::Validate(ContentCheck& check) const {
  check.Expect(_size > 0, *this, "`size` must be positive");
  if (!_term.empty()) ExpectTerm(check, *this, _term);
}

std::string Text::GetText() const { return _term.empty() ? _text : Translate(_term); }

void Text::SetText(std::string text) {
  _text = std::move(text);
  // GetText prefers the term, so one left here would hide the new string.
  _term.clear();
}

const TextLayout& Text::CurrentLayout() {
  UpdateLayout(RectTransform::Of(Owner()));
  return _layout;
}

std::vector<GlyphQuad>& Text::RebuildGlyphs() {
  UpdateLayout(RectTransform::Of(Owner()));
  // Built even when nothing has changed, to undo what an earlier caller did to the quads.
  BuildGlyphs();
  return _glyphs;
}

void Text::Paint(Brush& brush, const Rect& rect) {
  UpdateLayout(rect);
  // An empty _glyphColor differs from any colour, so this also catches a new layout.
  if (_glyphColor != GetColor()) BuildGlyphs();

  // All outlines go first, so that none covers the letter before it. They shrink with the text.
  const Color outlineColor = _outlineColor.WithAlpha(_outlineColor.A * Alpha());
  const float width = std::min(_outline / _size / (2 * Font::kReach), kWidestOutline);
  // With `drop` 4 and `size` 32, text shrunk to 16 is drawn out by 2.
  const Vec2 drop(0, -_drop * _layout.Size / _size);
  for (const GlyphQuad& glyph : _glyphs) {
    if (_drop > 0) brush.GlyphOutline(glyph, drop, width, outlineColor);
    if (_outline > 0) brush.GlyphOutline(glyph, Vec2(0), width, outlineColor);
  }
  for (const GlyphQuad& glyph : _glyphs) brush.Glyph(glyph);
}

void Text::UpdateLayout(const Rect& rect) {
  std::string text = GetText();
  if (_laidOutRect == rect && _laidOutText == text) return;
  const TextFormat format{_size, _minSize.value_or(_size / 2), _wrap, _lineSpacing, _align.Center()};
  _layout = LayOutText(Ui().Typeface(), text, format, rect.Size());
  _laidOutText = std::move(text);
  _laidOutRect = rect;
  _glyphColor.reset();
}

void Text::BuildGlyphs() {
  const Vec2 corner = _laidOutRect.value_or(Rect{}).Min;
  const Color& color = GetColor();
  _glyphs.clear();
  for (const PlacedGlyph& glyph : _layout.Glyphs) {
    const GlyphPicture& picture = Ui().Typeface().Picture(glyph.Id);
    // Blank pictures get no quad, so CharacterIndex, not the position in _glyphs, leads back to
    // the string.
    if (picture.IsBlank()) continue;
    // Pens count from the box's bottom left corner, while the quads are in the object's space.
    const Vec2 min = corner + glyph.Pen + picture.Min * _layout.Size;
    const Vec2 max = corner + glyph.Pen + picture.Max * _layout.Size;
    _glyphs.push_back({.CharacterIndex = glyph.Index,
                       .Vertices = {min, {min.x, max.y}, max, {max.x, min.y}},
                       .Colors = {color, color, color, color},
                       .AtlasArea = {picture.AtlasMin, picture.AtlasMax}});
  }
  _glyphColor = color;
}

}  // namespace engine
