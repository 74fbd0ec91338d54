/*
 * Shapes text with HarfBuzz and draws its glyphs with FreeType as distance fields in one growing
 * atlas. `Shape` gives glyph ids with positions, and `Picture` takes such an id and draws it on
 * first use. Both libraries open the same font file, so the ids mean the same to both. Sizes leave
 * here in ems, whatever resolution the glyphs were drawn at.
 */
#include "engine/ui/font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include <hb.h>

#include <algorithm>
#include <stdexcept>
#include FT_FREETYPE_H

namespace engine {
namespace {

constexpr const char* kTypefaceFile = "/usr/share/fonts/truetype/open-sans/OpenSans-ExtraBold.ttf";
// Glyphs are rasterised this many times larger, and `MakeDistanceField` brings them down again by
// the same factor.
constexpr int kOversampling = 2;
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasGrowth = 256;  // rows added when the atlas is full

// Letters animate one by one, so no two may be joined into one glyph.
constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0U};

GreyBitmap Copy(const FT_Bitmap& source) {
  GreyBitmap copy{static_cast<int>(source.width), static_cast<int>(source.rows), {}};
  for (ptrdiff_t y = 0; y < copy.Height; ++y) {
    // Rows lie `pitch` bytes apart, which may be more than the width, so the bitmap can't be
    // copied in one piece.
    const uint8_t* row = source.buffer + y * source.pitch;
    copy.Pixels.insert(copy.Pixels.end(), row, row + copy.Width);
  }
  return copy;
}

}  // namespace

struct Font::Face {
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> Library{nullptr, FT_Done_FreeType};
  FT_Face Outlines = nullptr;  // ends with the library
  std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> Shaper{nullptr, hb_font_destroy};
  std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> Buffer{hb_buffer_create(), hb_buffer_destroy};
};

Font::Font() : _face(std::make_unique<Face>()) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  _face->Library.reset(library);
  // If FreeType fails to start, the pointer is still null and the face is not tried.
  if (library == nullptr || FT_New_Face(library, kTypefaceFile, 0, &_face->Outlines) != 0) {
    throw std::runtime_error(fmt::format("can't read {}: is fonts-open-sans installed?", kTypefaceFile));
  }
  FT_Set_Pixel_Sizes(_face->Outlines, 0, kPixelsPerEm * kOversampling);

  hb_blob_t* file = hb_blob_create_from_file(kTypefaceFile);
  hb_face_t* face = hb_face_create(file, 0);
  _face->Shaper.reset(hb_font_create(face));
  // HarfBuzz counts references: the font holds on to its face and the face to the file, so both
  // can be let go here.
  hb_face_destroy(face);
  hb_blob_destroy(file);
}

Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::string_view utf8) {
  hb_buffer_t* buffer = _face->Buffer.get();
  // One buffer serves all calls, so what the last text left must go first.
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, -1);

  // Before shaping the buffer holds the decoded characters; numbering them lets each glyph name its own.
  unsigned count = 0;
  hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  std::vector<char32_t> characters(count);
  for (unsigned i = 0; i < count; ++i) {
    characters[i] = infos[i].codepoint;
    // Replaces the byte offset that HarfBuzz put there: in "é!" the second character has offset 2
    // but index 1.
    infos[i].cluster = i;
  }
  // Must come before the guess, which fills in only what is not set yet.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(_face->Shaper.get(), buffer, &kNoLigatures, 1);

  // Fetched again, since shaping can change both the array and the number of glyphs. From here on
  // `codepoint` holds a glyph id and no longer a character.
  infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  // The shaper was given no scale of its own, so it answers in font units: at 2048 an em, an
  // advance of 1024 becomes 0.5.
  const auto unitsPerEm = static_cast<float>(_face->Outlines->units_per_EM);
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({.Id = infos[i].codepoint,
                      .Character = characters[infos[i].cluster],
                      .Index = static_cast<int>(infos[i].cluster),
                      .Advance = static_cast<float>(positions[i].x_advance) / unitsPerEm,
                      .Offset = Vec2(positions[i].x_offset, positions[i].y_offset) / unitsPerEm});
  }
  return glyphs;
}

const GlyphPicture& Font::Picture(uint32_t glyphId) {
  const auto [entry, isNew] = _pictures.try_emplace(glyphId);
  // Empty pictures are kept as well, so a blank glyph, or one that failed to load, is not tried
  // again.
  if (isNew) entry->second = DrawPicture(glyphId);
  return entry->second;
}

GlyphPicture Font::DrawPicture(uint32_t glyphId) {
  if (FT_Load_Glyph(_face->Outlines, glyphId, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
  const FT_GlyphSlotRec& glyph = *_face->Outlines->glyph;
  // A glyph without ink, such as a space, takes no room in the atlas.
  if (glyph.bitmap.width == 0) return {};

  const GreyBitmap field = MakeDistanceField(Copy(glyph.bitmap), kOversampling, kSpreadPixels);
  const Vec2 corner = AddToAtlas(field);
  const Vec2 size(field.Width, field.Height);
  // FreeType measures in oversampled pixels, so 6 becomes 3 before the margin of the field moves
  // the edge outwards. `top` counts upwards from the baseline.
  const float left = static_cast<float>(glyph.bitmap_left) / kOversampling - kSpreadPixels;
  const float top = static_cast<float>(glyph.bitmap_top) / kOversampling + kSpreadPixels;
  // Atlas rows run downwards and glyph space upwards, so `AtlasMin`, the bottom left, has the
  // larger y.
  return {.Min = Vec2(left, top - size.y) / float{kPixelsPerEm},
          .Max = Vec2(left + size.x, top) / float{kPixelsPerEm},
          .AtlasMin = Vec2(corner.x, corner.y + size.y),
          .AtlasMax = Vec2(corner.x + size.x, corner.y)};
}

Int2 Font::AddToAtlas(const GreyBitmap& field) {
  _atlas.Width = kAtlasWidth;
  // Glyphs stand side by side on shelves: at x = 1000 a field 40 wide would reach 1040, past 1024,
  // and opens a new shelf below the tallest glyph of this one.
  if (_shelfCursor.x + field.Width > _atlas.Width) {
    _shelfCursor = {0, _shelfCursor.y + _shelfHeight};
    _shelfHeight = 0;
  }
  if (_shelfCursor.y + field.Height > _atlas.Height) {
    _atlas.Height += kAtlasGrowth;
    // The width never changes, so new rows go on at the end and the places handed out before stay
    // valid.
    _atlas.Pixels.resize(static_cast<size_t>(_atlas.Width) * _atlas.Height);
  }

  const Int2 corner = _shelfCursor;
  for (ptrdiff_t y = 0; y < field.Height; ++y) {
    std::copy_n(field.Pixels.begin() + y * field.Width, field.Width,
                _atlas.Pixels.begin() + (corner.y + y) * _atlas.Width + corner.x);
  }
  _shelfCursor.x += field.Width;
  _shelfHeight = std::max(_shelfHeight, field.Height);
  // Goes up with each picture added, even if the atlas keeps its size, so a copy of the pixels can
  // be told to be out of date.
  ++_atlas.Version;
  return corner;
}

}  // namespace engine
