/*
 * Finds the canvas that rules a branch and works out how long a design pixel is on it. Mode and
 * scale come from the outermost canvas, so the settings of a nested one don't count for these.
 */
#include "engine/ui/canvas.h"

#include "engine/content/check.h"
#include "engine/core/application.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

constexpr float kDesignShortSide = 720;
constexpr float kDesignLongSide = 1280;

}  // namespace

void Canvas::Describe(Fields& fields) {
  fields("mode", _mode);
  fields("sortOrder", _sortOrder);
  fields("pixelsPerMetre", _pixelsPerMetre);
}

void Canvas::Validate(ContentCheck& check) const {
  check.Expect(_pixelsPerMetre > 0, *this, "`pixelsPerMetre` must be positive");
}

RectTransform& Canvas::Rectangle() const {
  auto* rect = Owner().GetComponent<RectTransform>();
  return rect != nullptr ? *rect : Owner().AddComponent<RectTransform>();
}

Canvas* Canvas::RootOf(const SceneObject& object) {
  Canvas* root = nullptr;
  // Climbs to the top without stopping at the first canvas, so the last one found is the
  // outermost; null if there is none.
  for (const SceneObject* above = &object; above != nullptr; above = above->Parent()) {
    if (auto* canvas = above->GetComponent<Canvas>()) root = canvas;
  }
  return root;
}

float Canvas::ScaleFactor() const {
  const Canvas& root = *RootOf(Owner());
  return root._mode == CanvasMode::Screen ? ScreenScaleFactor() : 1 / root._pixelsPerMetre;
}

float Canvas::ScreenScaleFactor() {
  const Vec2 screen(Screen().Size());
  // The tighter side decides, so the design area always fits: 1080 x 2400 gives min(1.5, 1.875) =
  // 1.5, a screen of 720 x 1600 design pixels.
  return std::min(std::min(screen.x, screen.y) / kDesignShortSide, std::max(screen.x, screen.y) / kDesignLongSide);
}

void Canvas::OnCreate() {
  RectTransform::Refresh(Rectangle().Owner());
  Ui().AddCanvas(*this);
}

void CanvasGroup::Describe(Fields& fields) { fields("alpha", _alpha); }

}  // namespace engine
