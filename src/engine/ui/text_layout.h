// Setting a string in a box: breaking it into lines, shrinking it until it fits and aligning it.
// Centred lines are broken so that they come out about equally long.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/font.h"

namespace engine {

struct TextFormat {
  float Size = 32;           // of an em, in the box's units
  float MinSize = 32;        // the text shrinks as far as this to fit
  bool Wrap = true;          // whether lines may break at blanks; they always break at a line feed
  float LineSpacing = 1.2F;  // ems from one baseline to the next
  Vec2 Alignment{0.5F};      // 0 is left or bottom, 1 right or top

  bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
  uint32_t Id = 0;
  int Index = 0;  // its character's place in the string
  Vec2 Pen{0};    // on the baseline, from the box's bottom left corner
};

struct TextLayout {
  std::vector<PlacedGlyph> Glyphs;  // blanks left out
  float Size = 0;                   // after shrinking
  int Lines = 0;
  Vec2 Min{0}, Max{0};     // what the lines take up, from the box's bottom left corner
  bool Overflows = false;  // too big for the box even at the smallest size
};

TextLayout LayOutText(Font& font, std::string_view text, const TextFormat& format, Vec2 box);

}  // namespace engine
