// Turning a glyph's anti-aliased bitmap into a distance field, which stays sharp at any scale and gives outlines.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One byte a pixel, top row first.
struct GreyBitmap {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;
};

// The field of `coverage` at 1/`reduction` of its resolution, with a margin of `spread` field pixels on every side.
// The edge lies at half grey; black is `spread` pixels outside it and white as far inside.
GreyBitmap MakeDistanceField(const GreyBitmap& coverage, int reduction, int spread);

}  // namespace engine
