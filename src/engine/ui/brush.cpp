/*
 * Turns boxes, icons and glyph quads into vertices and indices at the end of one overlay layer.
 * Boxes and icons first go through `Uncovered`, which gives the polygon that the wipe leaves,
 * while glyphs bring their four corners ready made. `AddFanVertex` then triangulates the points as
 * they arrive, so the points of one shape must follow each other without a gap. `Mix` applies
 * greying and tint to the colours on their way into the vertices.
 */
#include "engine/ui/brush.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

constexpr float kEdgeRoom = 2;  // design pixels round a box for its anti-aliasing

// A polygon whose first point sees all the others.
class Fan {
 public:
  void Add(Vec2 point) { _points.at(_count++) = point; }
  std::span<const Vec2> Points() const { return {_points.data(), _count}; }

 private:
  // The largest fan is a sector: its centre, two ends and at most four corners make seven, since a
  // wipe gets there only with less than a full turn.
  std::array<Vec2, 8> _points{};
  size_t _count = 0;
};

// Dividing by the larger component puts the direction on the border of a square, which is then
// stretched to the rectangle. So 45 degrees is the top right corner of a 100 x 50 rectangle too,
// and `Sector` finds the corners at 45, 135, 225 and 315 whatever the proportions.
Vec2 PointOnBorder(const Rect& rect, float degreesFromTop) {
  const Vec2 direction(std::sin(glm::radians(degreesFromTop)), std::cos(glm::radians(degreesFromTop)));
  return rect.Center() + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * rect.Size() * 0.5F;
}

Fan Sector(const Rect& rect, float from, float to) {
  Fan fan;
  fan.Add(rect.Center());
  fan.Add(PointOnBorder(rect, from));
  // Starts at the first corner strictly after `from`: 0 gives 45, and 45 gives 135, so a sector
  // that begins or ends on a corner doesn't get that point twice.
  for (int corner = static_cast<int>(std::floor((from + 45) / 90)) * 90 + 45; static_cast<float>(corner) < to;
       corner += 90) {
    fan.Add(PointOnBorder(rect, static_cast<float>(corner)));
  }
  fan.Add(PointOnBorder(rect, to));
  return fan;
}

// What the wipe leaves of the shape and of `room` round it.
Fan Uncovered(const Rect& shape, float room, const Wipe& wipe) {
  Rect area{shape.Min - room, shape.Max + room};
  if (wipe.Amount < 1) {
    // The cut is measured on the shape without its room: a shape from 0 to 200 wiped to 0.25 ends
    // at 50. `Bar` matches none of the tests below and keeps the whole area.
    const Vec2 cut = shape.Min + shape.Size() * wipe.Amount;
    if (wipe.Method == FillMethod::Radial) return Sector(area, wipe.Start, wipe.Start + wipe.Amount * 360);
    if (wipe.Method == FillMethod::Horizontal) area.Max.x = cut.x;
    if (wipe.Method == FillMethod::Vertical) area.Max.y = cut.y;
  }
  Fan fan;
  // Clockwise from the bottom left, the same turn as a sector and as the corners of a glyph.
  for (const Vec2 corner : {area.Min, Vec2(area.Min.x, area.Max.y), area.Max, Vec2(area.Max.x, area.Min.y)}) {
    fan.Add(corner);
  }
  return fan;
}

// `Box` and `Icon` leave early on such a rectangle, as both divide by its size.
bool IsEmpty(const Rect& rect) { return rect.Max.x <= rect.Min.x || rect.Max.y <= rect.Min.y; }

}  // namespace

Brush::Brush(OverlayFrame& frame, OverlayLayer& layer, const Mat4& toWorld, const Color& tint, bool greyed)
    : _frame(frame), _layer(layer), _toWorld(toWorld), _tint(tint), _greyed(greyed) {}

void Brush::Box(const Rect& rect, const BoxPaint& paint, const Wipe& wipe) {
  if (IsEmpty(rect)) return;
  const Vec2 half = rect.Size() * 0.5F;
  // The radius goes no further than half the shorter side: 50 on a 100 x 40 box becomes 20, which
  // gives round ends.
  const Vec4 shape(half, std::clamp(paint.Radius, 0.0F, std::min(half.x, half.y)), paint.Border);
  const size_t start = _layer.Vertices.size();
  const Fan fan = Uncovered(rect, kEdgeRoom + paint.Blur / 2, wipe);
  for (const Vec2 point : fan.Points()) {
    OverlayVertex& vertex = AddFanVertex(start, point, OverlayFill::Box);
    vertex.Uv = point - rect.Center();
    // The fraction is taken over the full height, so a wipe cuts the gradient off instead of
    // squeezing it. In the room round the box it runs a little past 0 and 1.
    vertex.Color = Mix(Lerp(paint.Bottom, paint.Top, (point.y - rect.Min.y) / rect.Size().y));
    vertex.EdgeColor = paint.Border > 0 ? Mix(paint.BorderColor) : vertex.Color;
    vertex.Shape = shape;
    vertex.Softness = paint.Blur;
  }
}

void Brush::Icon(const Rect& square, const Model& model, const Color& color, const Wipe& wipe) {
  if (IsEmpty(square)) return;
  std::vector<const Model*>& icons = _frame.Icons;
  const auto index = static_cast<size_t>(std::find(icons.begin(), icons.end(), &model) - icons.begin());
  // A model is listed once a frame, by address. For a new one the search ended at the old size,
  // which is just the place it gets here.
  if (index == icons.size()) icons.push_back(&model);

  const size_t start = _layer.Vertices.size();
  const Fan fan = Uncovered(square, 0, wipe);
  for (const Vec2 point : fan.Points()) {
    OverlayVertex& vertex = AddFanVertex(start, point, OverlayFill::Icon);
    // Relative to the whole square, so that a wipe crops the picture and doesn't shrink it.
    vertex.Uv = (point - square.Min) / square.Size();
    vertex.Color = Mix(color);
    vertex.Shape.x = static_cast<float>(index);
  }
}

void Brush::Glyph(const GlyphQuad& glyph) {
  for (size_t corner = 0; corner < glyph.Vertices.size(); ++corner) {
    OverlayVertex& vertex = AddGlyphCorner(glyph, corner, Vec2(0));
    vertex.Color = vertex.EdgeColor = Mix(glyph.Colors.at(corner));
  }
}

void Brush::GlyphOutline(const GlyphQuad& glyph, Vec2 offset, float width, const Color& color) {
  for (size_t corner = 0; corner < glyph.Vertices.size(); ++corner) {
    OverlayVertex& vertex = AddGlyphCorner(glyph, corner, offset);
    vertex.Color = vertex.EdgeColor = Mix(color);
    vertex.Shape.x = width;
  }
}

Vec4 Brush::Mix(const Color& color) const {
  if (!_greyed) return (color * _tint).ToVec4();
  // The weights add up to 1, so white stays white, while pure red becomes a grey of 0.3. The tint
  // comes afterwards and keeps its own hue.
  const float luma = 0.3F * color.R + 0.59F * color.G + 0.11F * color.B;
  return (Color{luma, luma, luma, color.A} * _tint).ToVec4();
}

OverlayVertex& Brush::AddFanVertex(size_t fanStart, Vec2 point, OverlayFill fill) {
  const auto index = static_cast<uint32_t>(_layer.Vertices.size());
  // The first two points make no triangle. With a fan that starts at 8, vertex 10 adds (8, 9, 10)
  // and vertex 11 adds (8, 10, 11).
  if (index >= fanStart + 2) {
    _layer.Indices.insert(_layer.Indices.end(), {static_cast<uint32_t>(fanStart), index - 1, index});
  }
  // The reference handed back holds only until the next vertex is added, which may move the whole
  // array.
  OverlayVertex& vertex = _layer.Vertices.emplace_back();
  vertex.Position = TransformPoint(_toWorld, Vec3(point, 0));
  vertex.Fill = fill;
  return vertex;
}

OverlayVertex& Brush::AddGlyphCorner(const GlyphQuad& glyph, size_t corner, Vec2 offset) {
  const Rect& area = glyph.AtlasArea;
  // The start of the fan is worked back from the corner's number, so the corners must come in
  // order from 0.
  OverlayVertex& vertex =
      AddFanVertex(_layer.Vertices.size() - corner, glyph.Vertices.at(corner) + offset, OverlayFill::Glyph);
  vertex.Uv = {corner < 2 ? area.Min.x : area.Max.x, corner == 1 || corner == 2 ? area.Max.y : area.Min.y};
  return vertex;
}

}  // namespace engine
