// What graphics draw with: turns boxes, icons and glyphs in an object's space into the renderer's triangles.
#pragma once

#include <array>

#include "engine/content/enum.h"
#include "engine/core/math.h"
#include "engine/render/overlay.h"

namespace engine {

enum class FillMethod {
  Horizontal,  // uncovered from the left
  Vertical,    // uncovered from the bottom
  Radial,      // uncovered clockwise
  Bar,         // grows from the left and keeps both ends round
};
ENGINE_DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial, Bar)

// How much of a shape is drawn.
struct Wipe {
  float Amount = 1;
  FillMethod Method = FillMethod::Horizontal;
  float Start = 0;  // of a radial one: degrees clockwise from the top
};

struct BoxPaint {
  Color Bottom;
  Color Top;
  float Radius = 0;
  float Border = 0;
  Color BorderColor{0, 0, 0, 0};
  float Blur = 0;
};

// One visible character, in its object's space.
struct GlyphQuad {
  int CharacterIndex = 0;          // its place in the text; blanks count, but have no quad
  std::array<Vec2, 4> Vertices{};  // bottom left, top left, top right, bottom right
  std::array<Color, 4> Colors;
  Rect AtlasArea;
};

class Brush {
 public:
  // Every colour is multiplied by `tint`, after losing its hue if `greyed`.
  Brush(OverlayFrame& frame, OverlayLayer& layer, const Mat4& toWorld, const Color& tint, bool greyed);

  void Box(const Rect& rect, const BoxPaint& paint, const Wipe& wipe);
  void Icon(const Rect& square, const Model& model, const Color& color, const Wipe& wipe);
  void Glyph(const GlyphQuad& glyph);

  // The glyph in one colour, grown by `width` in the units of its distance field.
  void GlyphOutline(const GlyphQuad& glyph, Vec2 offset, float width, const Color& color);

 private:
  Vec4 Mix(const Color& color) const;
  OverlayVertex& AddFanVertex(size_t fanStart, Vec2 point, OverlayFill fill);
  OverlayVertex& AddGlyphCorner(const GlyphQuad& glyph, size_t corner, Vec2 offset);

  OverlayFrame& _frame;
  OverlayLayer& _layer;
  Mat4 _toWorld;
  Color _tint;
  bool _greyed;
};

}  // namespace engine
