// A label: a string, or a term shown in the current language. It is set in type only when somebody looks at it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/brush.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Text final : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void Validate(ContentCheck& check) const override;

  std::string GetText() const;     // as it is shown
  void SetText(std::string text);  // ends the binding to a term
  void SetTerm(std::string term) { _term = std::move(term); }

  // The glyphs as they are without any effect. What the caller does to them is drawn until the next call, or until the
  // text, its rectangle or its colour changes.
  std::vector<GlyphQuad>& RebuildGlyphs();

  const TextLayout& CurrentLayout();

  void Paint(Brush& brush, const Rect& rect) override;

 private:
  void UpdateLayout(const Rect& rect);
  void BuildGlyphs();

  std::string _text;
  std::string _term;
  float _size = 32;
  std::optional<float> _minSize;  // it shrinks as far as this to fit; half its size if not set
  bool _wrap = true;
  float _lineSpacing = 1.2F;
  Anchors _align;
  float _outline = 0;  // at most a sixth of the size
  float _drop = 0;     // how far the outline is drawn out downwards
  Color _outlineColor{0, 0, 0, 1};

  std::string _laidOutText;
  std::optional<Rect> _laidOutRect;
  TextLayout _layout;
  std::vector<GlyphQuad> _glyphs;
  std::optional<Color> _glyphColor;  // empty while the glyphs are out of date
};

}  // namespace engine
