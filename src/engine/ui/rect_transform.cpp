/*
 * Works out rectangles from the top down. Refresh picks the object to start from, Place turns its
 * anchors, size, margin, position and scale into a rectangle, Settle stores that and moves the
 * object, and PlaceChildren carries on below. Children in a layout's line are left to
 * Layout::Arrange. Setters change the placement and refresh at once, while readers such as
 * LocalRect place the object first if that has not happened yet.
 */
#include "engine/ui/rect_transform.h"

#include <array>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/content/check.h"
#include "engine/content/reading.h"
#include "engine/core/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// In rows from the bottom left.
constexpr std::array<std::string_view, 9> kAnchorNames = {"bottomLeft", "bottom",  "bottomRight", "left",    "center",
                                                          "right",      "topLeft", "top",         "topRight"};

const Anchors kStretch{Vec2(0), Vec2(1)};

Anchors NamedAnchors(const Node& name) {
  if (name.Text == "stretch") return kStretch;
  const auto* found = std::find(kAnchorNames.begin(), kAnchorNames.end(), name.Text);
  if (found == kAnchorNames.end()) name.Fail("expected stretch, center, or a side or corner such as top or bottomLeft");
  // Row and column come from the index: topLeft is 6, so (0, 2) halved gives (0, 1).
  const auto index = found - kAnchorNames.begin();
  const Vec2 point = Vec2(index % 3, index / 3) * 0.5F;
  return {point, point};
}

// Four numbers as two pairs; fewer as the same pair twice.
std::pair<Vec2, Vec2> ReadPairs(const Node& node, Reader& reader) {
  if (node.Items.size() == 4) {
    const auto numbers = ReadAs<Vec4>(node, reader);
    return {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
  }
  const auto pair = ReadAs<Vec2>(node, reader);
  return {pair, pair};
}

Vec2 PointIn(const Rect& rect, Vec2 fraction) { return rect.Min + rect.Size() * fraction; }

bool HasLayout(const SceneObject* object) { return object != nullptr && object->GetComponent<Layout>() != nullptr; }

}  // namespace

void FieldCodec<Anchors>::Read(const Node& node, Anchors& value, Reader& reader) {
  if (node.IsScalar()) {
    value = NamedAnchors(node);
  } else {
    std::tie(value.Min, value.Max) = ReadPairs(node, reader);
  }
}

void FieldCodec<Margins>::Read(const Node& node, Margins& value, Reader& reader) {
  std::tie(value.Min, value.Max) = ReadPairs(node, reader);
}

void RectTransform::Placement::Describe(Fields& fields) {
  fields("anchor", anchor);
  fields("size", size);
  fields("position", position);
  fields("margin", margin);
  fields("scale", scale);
}

void RectTransform::Describe(Fields& fields) {
  _placement.Describe(fields);
  fields("landscape", _landscape);
  fields("pivot", _pivot);
  fields("ignoreLayout", _ignoreLayout);
}

void RectTransform::Validate(ContentCheck& check) const {
  // Place divides by the scale. One that is not set counts as 1.
  check.Expect(_placement.scale.value_or(1) > 0 && _landscape.scale.value_or(1) > 0, *this, "`scale` must be positive");
}

Rect RectTransform::Of(const SceneObject& object) {
  const auto* rect = object.GetComponentInParent<RectTransform>();
  return rect != nullptr ? rect->LocalRect() : Rect{};
}

const Rect& RectTransform::LocalRect() const {
  if (!_isPlaced) Refresh(Owner());
  return _rect;
}

void RectTransform::SetSize(Vec2 size) {
  _placement.size = size;
  // A landscape size would otherwise hide the new one whenever the screen is not portrait.
  _landscape.size.reset();
  Refresh(Owner());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _placement.anchor = Anchors{min, max};
  _landscape.anchor.reset();
  Refresh(Owner());
}

void RectTransform::SetPivot(Vec2 pivot) {
  _pivot = {pivot, pivot};
  Refresh(Owner());
}

Vec2 RectTransform::AnchoredPosition() const {
  if (!_isPlaced) Refresh(Owner());
  return _restFromAnchor + Vec2(Owner().LocalPosition());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  if (!_isPlaced) Refresh(Owner());
  Owner().SetLocalPosition(Vec3(position - _restFromAnchor, Owner().LocalPosition().z));
}

std::optional<Vec2> RectTransform::ScreenPointToLocal(Vec2 screenPoint) const {
  if (!_isPlaced) Refresh(Owner());
  return ScreenToLocal(Owner(), screenPoint);
}

void RectTransform::Refresh(const SceneObject& object) {
  const SceneObject* parent = object.Parent();
  // A change in one cell can shift its neighbours, so the start moves up to the first object whose
  // parent has no layout.
  if (HasLayout(parent)) return Refresh(*parent);
  const Rect area = parent != nullptr ? Of(*parent) : Rect{};
  if (auto* rect = object.GetComponent<RectTransform>()) return rect->Place(area);
  PlaceChildren(object, area);
}

void RectTransform::OnEnable() { FollowActivity(); }

void RectTransform::OnDisable() {
  if (_isInLine && !Owner().Parent()->IsBeingDestroyed()) FollowActivity();
}

void RectTransform::OnParentChanged() {
  _isInLine = false;
  Refresh(Owner());
}

void RectTransform::FollowActivity() {
  // A placed object needs work only if it joins or leaves its parent's line; elsewhere its
  // rectangle does not depend on being active.
  if (!_isPlaced || (_isInLine != BelongsInLine() && HasLayout(Owner().Parent()))) Refresh(Owner());
}

bool RectTransform::BelongsInLine() const {
  return !_ignoreLayout && Owner().IsActiveSelf() && !Owner().IsBeingDestroyed();
}

RectTransform::Placement RectTransform::CurrentPlacement() const {
  if (Screen().Orientation() == ScreenOrientation::Portrait) return _placement;
  // Each field falls back on its own: with only `size` under `landscape`, the anchor, position,
  // margin and scale stay those of portrait.
  const auto pick = [this](auto field) { return _landscape.*field ? _landscape.*field : _placement.*field; };
  return {pick(&Placement::anchor), pick(&Placement::size), pick(&Placement::position), pick(&Placement::margin),
          pick(&Placement::scale)};
}

Vec2 RectTransform::WantedSize() const {
  const Vec2 size = CurrentPlacement().size.value_or(Vec2(0));
  const auto* layout = Owner().GetComponent<Layout>();
  return layout != nullptr ? layout->Fit(size) : size;
}

// An anchor without a size marks a point. With neither, the rectangle fills its parent's.
Anchors RectTransform::CurrentAnchors() const {
  const Placement placement = CurrentPlacement();
  if (placement.anchor && !placement.size) return *placement.anchor;
  Anchors anchors = placement.anchor.value_or(Anchors{});
  const Vec2 size = WantedSize();
  for (int axis = 0; axis < 2; ++axis) {
    // A size of [200, 0] at `top` keeps x at 0.5 and stretches y from 0 to 1. An axis whose
    // anchors already differ is left alone.
    if (size[axis] != 0 || anchors.Min[axis] != anchors.Max[axis]) continue;
    anchors.Min[axis] = 0;
    anchors.Max[axis] = 1;
  }
  return anchors;
}

void RectTransform::Place(const Rect& area) {
  if (const auto* canvas = Owner().GetComponent<Canvas>(); canvas != nullptr && canvas->IsRoot()) {
    const float unit = canvas->ScaleFactor();
    if (canvas->Mode() != CanvasMode::Screen) return Settle(WantedSize(), Vec2(0), unit);
    const Vec2 pixels(Screen().Size());
    // For 1920x1080 pixels, a unit of 2 and a central pivot, this gives 960x540 design pixels with
    // the origin at (960, 540), so the bottom left corner lands on pixel 0.
    return Settle(pixels / unit, pixels * Pivot(), unit);
  }

  const Placement placement = CurrentPlacement();
  const Anchors anchors = CurrentAnchors();
  const float scale = placement.scale.value_or(1);
  const Rect inside = placement.margin.value_or(Margins{}).Shrink(area);
  const glm::bvec2 isPinned = glm::equal(anchors.Min, anchors.Max);  // on each axis: not stretched
  // A pinned axis takes the wanted size times the scale; a stretched one takes its share of the
  // area inside the margins, whatever the scale.
  const Vec2 extent = glm::mix(inside.Size() * (anchors.Max - anchors.Min), WantedSize() * scale, isPinned);
  const Vec2 pointOnAnchor = glm::mix(Vec2(0.5F), anchors.Min, isPinned);
  // With x from 0 to 400, anchor 1, size 100, no margin and a central pivot: 400 + 100 * (0.5 - 1)
  // = 350, so the right edges meet.
  const Vec2 origin =
      PointIn(inside, anchors.Center()) + placement.position.value_or(Vec2(0)) + extent * (Pivot() - pointOnAnchor);
  // Measured from the area without its margins taken off, so a margin shows up in the anchored
  // position.
  _restFromAnchor = origin - PointIn(area, glm::mix(anchors.Min, anchors.Max, Pivot()));
  // The object is scaled by `scale`, so its own space needs the extent divided by it: 300 at scale
  // 2 is 150.
  Settle(extent / scale, origin, scale);
}

void RectTransform::Settle(Vec2 size, Vec2 origin, float unit) {
  _rect = {-size * Pivot(), size * (1.0F - Pivot())};
  // Set before going on to the children, so that a LocalRect call from below returns this
  // rectangle instead of starting another Refresh.
  _isPlaced = true;
  Owner().SetBasePlacement(Vec3(origin, 0), unit);
  PlaceChildren(Owner(), _rect);
}

void RectTransform::PlaceChildren(const SceneObject& parent, const Rect& area) {
  const auto* layout = parent.GetComponent<Layout>();
  for (const auto& child : parent.Children()) {
    auto* rect = child->GetComponent<RectTransform>();
    if (rect == nullptr) {
      PlaceChildren(*child, area);
      continue;
    }
    rect->_isInLine = layout != nullptr && rect->BelongsInLine();
    if (!rect->_isInLine) rect->Place(area);
  }
  // Comes last, when the loop has settled which children are in line.
  if (layout != nullptr) layout->Arrange(area);
}

}  // namespace engine
