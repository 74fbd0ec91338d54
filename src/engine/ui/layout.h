// A row or column: lines up the active children of an interface object, and closes the gap when one is switched off.
#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace engine {

enum class LayoutDirection { Row, Column };  // from the left, from the top
ENGINE_DESCRIBE_ENUM(LayoutDirection, Row, Column)

// Each child gets a cell as long as its `size` and as broad as the layout, and is anchored within it.
class Layout final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  friend class RectTransform;

  void OnEnable() override { RectTransform::Refresh(Owner()); }

  int Axis() const;
  float CellLength(const RectTransform& member) const;
  float ContentLength() const;
  Vec2 Fit(Vec2 size) const;
  void Arrange(const Rect& area) const;

  LayoutDirection _direction = LayoutDirection::Column;
  std::optional<LayoutDirection> _landscapeDirection;
  float _spacing = 0;
  Margins _padding;
  Anchors _align;     // where the line stands when there is room to spare
  bool _fit = false;  // the object's own rectangle is as long as the line
};

}  // namespace engine
