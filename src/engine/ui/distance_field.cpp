/*
 * Computes a signed distance for every pixel of a bitmap and averages it down to a smaller field.
 * Two grids are seeded from the coverage, one with the ink and one with the paper, and each is
 * spread to squared distances. Their roots are subtracted, so the result is positive inside the
 * ink and negative outside.
 */
#include "engine/ui/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFar = 1e8F;

// Squared distances to the nearest seed, found in linear time as the lower envelope of one parabola a cell.
class DistanceGrid {
 public:
  DistanceGrid(int width, int height, float initial)
      : _width(width),
        _height(height),
        _cells(static_cast<size_t>(width) * height, initial),
        _line(std::max(width, height)),
        _apexes(_line.size()),
        _borders(_line.size() + 1) {}

  float& At(int x, int y) { return _cells[y * _width + x]; }

  // Columns first, then rows over their results: squared distances add up by axis, so two passes
  // along lines give the exact distance in the plane.
  void Spread() {
    for (int x = 0; x < _width; ++x) SpreadLine(&At(x, 0), _width, _height);
    for (int y = 0; y < _height; ++y) SpreadLine(&At(0, y), 1, _width);
  }

 private:
  // Where the parabolas of two cells meet; `a` and `b` must differ. Two seeds of 0 at cells 0 and
  // 4 meet at 16 / 8 = 2.
  float Crossing(int a, int b) const {
    return (_line[b] - _line[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
  }

  void SpreadLine(float* cells, std::ptrdiff_t stride, int count) {
    // Works from a copy, because the cells are overwritten while their old values are still
    // needed.
    for (int i = 0; i < count; ++i) _line[i] = cells[i * stride];
    int last = 0;
    _apexes[0] = 0;
    _borders[0] = -kFar;
    _borders[1] = kFar;
    for (int i = 1; i < count; ++i) {
      while (last > 0 && Crossing(_apexes[last], i) <= _borders[last]) --last;
      // The loop above has dropped the parabolas that the new one hides. For the cells 0, far,
      // far, far, 0 only the two ends remain, with their border at 2, and the line becomes 0, 1,
      // 4, 1, 0.
      _borders[last + 1] = Crossing(_apexes[last], i);
      _apexes[++last] = i;
      _borders[last + 1] = kFar;
    }
    for (int i = 0, piece = 0; i < count; ++i) {
      while (_borders[piece + 1] < static_cast<float>(i)) ++piece;
      const int apex = _apexes[piece];
      cells[i * stride] = _line[apex] + static_cast<float>((i - apex) * (i - apex));
    }
  }

  int _width;
  int _height;
  std::vector<float> _cells;
  std::vector<float> _line;
  std::vector<int> _apexes;
  std::vector<float> _borders;
};

}  // namespace

GreyBitmap MakeDistanceField(const GreyBitmap& coverage, int reduction, int spread) {
  GreyBitmap field;
  // Rounds up, so no column is lost: a width of 21 with a reduction of 2 and a spread of 4 gives
  // 11 + 8 = 19.
  field.Width = (coverage.Width + reduction - 1) / reduction + 2 * spread;
  field.Height = (coverage.Height + reduction - 1) / reduction + 2 * spread;

  const int margin = spread * reduction;
  // The grids start out as all paper, which makes the margin and the blank pixels right without a
  // visit.
  DistanceGrid toInk(field.Width * reduction, field.Height * reduction, kFar);
  DistanceGrid toPaper(field.Width * reduction, field.Height * reduction, 0);
  for (int y = 0; y < coverage.Height; ++y) {
    for (int x = 0; x < coverage.Width; ++x) {
      const uint8_t ink = coverage.Pixels[y * coverage.Width + x];
      if (ink == 0) continue;
      // A partly covered pixel tells how far from its centre the edge runs.
      const float depth = static_cast<float>(ink) / 255 - 0.5F;
      toInk.At(x + margin, y + margin) = depth < 0 ? depth * depth : 0;
      toPaper.At(x + margin, y + margin) = ink == 255 ? kFar : (depth > 0 ? depth * depth : 0);
    }
  }
  toInk.Spread();
  toPaper.Spread();

  field.Pixels.reserve(static_cast<size_t>(field.Width) * field.Height);
  // Each block sums `reduction` squared samples, and `margin` source pixels either way are to span
  // half the range. With a reduction of 2 and a spread of 4 this is 64: samples 8 inside sum to 32
  // and give 255, and a sum of 0 gives 128.
  const auto fullRange = static_cast<float>(2 * margin * reduction * reduction);
  for (int y = 0; y < field.Height; ++y) {
    for (int x = 0; x < field.Width; ++x) {
      float sum = 0;
      for (int i = 0; i < reduction * reduction; ++i) {
        const int sourceX = x * reduction + i % reduction;
        const int sourceY = y * reduction + i / reduction;
        sum += std::sqrt(toPaper.At(sourceX, sourceY)) - std::sqrt(toInk.At(sourceX, sourceY));
      }
      field.Pixels.push_back(static_cast<uint8_t>(std::lround(std::clamp(0.5F + sum / fullRange, 0.0F, 1.0F) * 255)));
    }
  }
  return field;
}

}  // namespace engine
