// Canvases, which put the interface objects below them on the screen or into the world, and the switches for a branch.
#pragma once

#include <optional>

#include "engine/content/enum.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class CanvasMode {
  Screen,  // covers the screen, which is then at least 720 x 1280 design pixels, or 1280 x 720 in landscape
  World,   // stands in the world and is drawn over it
  Ground,  // stands in the world and is hidden by what is in front of it
};
ENGINE_DESCRIBE_ENUM(CanvasMode, Screen, World, Ground)

// A canvas below another takes its mode. Disabling one hides its branch while the objects stay active.
class Canvas final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Validate(ContentCheck& check) const override;

  RectTransform& Rectangle() const;

  // The outermost canvas at or above the object.
  static Canvas* RootOf(const SceneObject& object);
  bool IsRoot() const { return RootOf(Owner()) == this; }
  CanvasMode Mode() const { return RootOf(Owner())->_mode; }

  // Higher orders are drawn later and take taps first. Without one a canvas has that of the canvas above it, or 0.
  std::optional<int> SortOrder() const { return _sortOrder; }

  // The length of a design pixel: screen pixels on a screen canvas, metres on the others.
  float ScaleFactor() const;
  static float ScreenScaleFactor();  // that of every screen canvas

 private:
  void OnCreate() override;

  CanvasMode _mode = CanvasMode::Screen;
  std::optional<int> _sortOrder;
  float _pixelsPerMetre = 100;
};

// While it is disabled, taps pass through its object and everything below. A branch without one takes taps.
class PointerRaycaster final : public Component {};

// While its object is shown on a screen canvas, no sign in the world is: a screen that presents the view as a picture,
// such as a win screen, keeps the signs of play out of it.
class WorldSignsHider final : public Component {};

// The signs in the world may pass under its branch, which then hides none of them: for what comes and goes under the
// finger, such as a joystick.
class SignsPassUnder final : public Component {};

// Fades its object and everything below. What is faded out altogether takes no taps.
class CanvasGroup final : public Component {
 public:
  void Describe(Fields& fields) override;

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }

 private:
  float _alpha = 1;
};

}  // namespace engine
