// The rectangle of an interface object, placed by anchors within its parent's. Lengths are design pixels.
//
// The rectangle decides where its object rests. The object's own position, rotation and scale come on top of that, so
// tweens and animators treat it like any other object. On a screen canvas, world positions are screen pixels.
// An object without a rectangle shares its parent's.
#pragma once

#include <optional>

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Fractions of a rectangle, from its bottom left. In content: a name such as `topLeft`, `center` or `stretch`,
// a point [x, y], or a region [minX, minY, maxX, maxY].
struct Anchors {
  Vec2 Min{0.5F};
  Vec2 Max{0.5F};

  Vec2 Center() const { return (Min + Max) * 0.5F; }
};

// In content: one number for all sides, [horizontal, vertical], or [left, bottom, right, top].
struct Margins {
  Vec2 Min{0};  // left and bottom
  Vec2 Max{0};  // right and top

  Rect Shrink(const Rect& rect) const { return {rect.Min + Min, rect.Max - Max}; }
};

template <>
struct FieldCodec<Anchors> {
  static void Read(const Node& node, Anchors& value, Reader& reader);
};

template <>
struct FieldCodec<Margins> {
  static void Read(const Node& node, Margins& value, Reader& reader);
};

class RectTransform final : public Component {
 public:
  // The rectangle that the object has or shares, in its own space, where the pivot is the origin.
  static Rect Of(const SceneObject& object);

  void Describe(Fields& fields) override;
  void Validate(ContentCheck& check) const override;

  const Rect& LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size);  // of the axes on which it is not stretched

  Vec2 AnchorMin() const { return CurrentAnchors().Min; }
  Vec2 AnchorMax() const { return CurrentAnchors().Max; }
  void SetAnchors(Vec2 min, Vec2 max);  // keeps the margins and the position

  // The point at which the object stands, and about which it turns and scales. Setting it leaves the rectangle put.
  Vec2 Pivot() const { return _pivot.Center(); }
  void SetPivot(Vec2 pivot);

  // From the anchor to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // Where a screen point falls in the object's own space. Nothing if it misses the plane of a world canvas.
  std::optional<Vec2> ScreenPointToLocal(Vec2 screenPoint) const;

  // Places the object's rectangle again, with all below it. The setters and the engine do so whenever it is needed.
  static void Refresh(const SceneObject& object);

 private:
  friend class Layout;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

  // What may differ between portrait and landscape.
  struct Placement {
    std::optional<Anchors> anchor;  // this point of the rectangle lies on the same point of its parent's
    std::optional<Vec2> size;       // 0 stretches that axis
    std::optional<Vec2> position;
    std::optional<Margins> margin;  // kept free inside the parent's edges
    std::optional<float> scale;

    void Describe(Fields& fields);
  };

  static void PlaceChildren(const SceneObject& parent, const Rect& area);

  Placement CurrentPlacement() const;
  Anchors CurrentAnchors() const;
  Vec2 WantedSize() const;
  bool BelongsInLine() const;
  void FollowActivity();
  void Place(const Rect& area);
  void Settle(Vec2 size, Vec2 origin, float unit);

  Placement _placement;
  Placement _landscape;
  Anchors _pivot;
  bool _ignoreLayout = false;
  Rect _rect;
  Vec2 _restFromAnchor{0};
  bool _isPlaced = false;
  bool _isInLine = false;  // its parent's layout has given it a cell
};

}  // namespace engine
