// The game's typeface: kerned glyphs for a string, and their pictures, drawn into one atlas when first asked for.
// Lengths are in ems, so they are multiplied by a text's size.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/overlay.h"
#include "engine/ui/distance_field.h"

namespace engine {

struct ShapedGlyph {
  uint32_t Id = 0;         // 0 when the typeface lacks the character
  char32_t Character = 0;  // the character that it shows
  int Index = 0;           // that character's place in the string, counted in characters
  float Advance = 0;       // to the next glyph, kerning included
  Vec2 Offset{0};
};

struct GlyphPicture {
  Vec2 Min{0}, Max{0};            // from the pen on the baseline, with a margin of `Font::kReach` all round
  Vec2 AtlasMin{0}, AtlasMax{0};  // the atlas texels of those two corners

  bool IsBlank() const { return Min == Max; }
};

class Font {
 public:
  static constexpr int kPixelsPerEm = 56;
  static constexpr int kSpreadPixels = 12;
  // How far from a glyph's edge its distance field reaches, which limits an outline's width.
  static constexpr float kReach = static_cast<float>(kSpreadPixels) / kPixelsPerEm;
  static constexpr float kCapitalHeight = 0.714F;

  // Throws when the typeface is not installed.
  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  std::vector<ShapedGlyph> Shape(std::string_view utf8);
  const GlyphPicture& Picture(uint32_t glyphId);

  const GlyphBitmap& Atlas() const { return _atlas; }

 private:
  struct Face;

  GlyphPicture DrawPicture(uint32_t glyphId);
  Int2 AddToAtlas(const GreyBitmap& field);

  std::unique_ptr<Face> _face;
  std::unordered_map<uint32_t, GlyphPicture> _pictures;
  GlyphBitmap _atlas;
  Int2 _shelfCursor{0};  // where the next picture goes
  int _shelfHeight = 0;
};

}  // namespace engine
