/*
 * Measures the children that belong in the line, then places each in a cell along one axis, which
 * may change with the screen's orientation. Measuring and placing share the same cell length, so a
 * fitted rectangle matches the line that is later arranged in it.
 */
#include "engine/ui/layout.h"

#include "engine/core/application.h"

namespace engine {

void Layout::Describe(Fields& fields) {
  fields("direction", _direction);
  fields("landscapeDirection", _landscapeDirection);
  fields("spacing", _spacing);
  fields("padding", _padding);
  fields("align", _align);
  fields("fit", _fit);
}

int Layout::Axis() const {
  const bool isLandscape = Screen().Orientation() == ScreenOrientation::Landscape;
  const LayoutDirection direction = isLandscape ? _landscapeDirection.value_or(_direction) : _direction;
  return direction == LayoutDirection::Row ? 0 : 1;
}

float Layout::CellLength(const RectTransform& member) const {
  const RectTransform::Placement placement = member.CurrentPlacement();
  const Margins margin = placement.margin.value_or(Margins{});
  // Margins are not scaled: a size of 100 at scale 0.5 with margins of 5 takes 60.
  return (member.WantedSize() * placement.scale.value_or(1) + margin.Min + margin.Max)[Axis()];
}

float Layout::ContentLength() const {
  // Starts one spacing short, as each member adds one: two cells of 30 with spacing 10 give -10 +
  // 40 + 40 = 70. Without members the result is raised to 0.
  float length = -_spacing;
  for (const auto& child : Owner().Children()) {
    const auto* member = child->GetComponent<RectTransform>();
    if (member != nullptr && member->BelongsInLine()) length += _spacing + CellLength(*member);
  }
  return std::max(length, 0.0F);
}

Vec2 Layout::Fit(Vec2 size) const {
  // Never 0, which would stretch the rectangle.
  if (_fit) size[Axis()] = std::max(ContentLength() + (_padding.Min + _padding.Max)[Axis()], 1.0F);
  return size;
}

void Layout::Arrange(const Rect& area) const {
  const int axis = Axis();
  Rect cell = _padding.Shrink(area);
  const float length = ContentLength();
  const float lowEnd = cell.Min[axis] + (cell.Size()[axis] - length) * _align.Center()[axis];
  float used = 0;
  for (const auto& child : Owner().Children()) {
    auto* member = child->GetComponent<RectTransform>();
    if (member == nullptr || !member->BelongsInLine()) continue;
    const float cellLength = CellLength(*member);
    // A column fills from its high end down, as y points up: in that line of 70, the first cell
    // starts at 40 and the second at 0.
    cell.Min[axis] = lowEnd + (axis == 0 ? used : length - used - cellLength);
    cell.Max[axis] = cell.Min[axis] + cellLength;
    member->Place(cell);
    used += cellLength + _spacing;
  }
}

}  // namespace engine
