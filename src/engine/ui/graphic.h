// The base of what the interface draws: a colour, a tint that can fade over it, and an area that may take taps.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Brush;

// Disabling one hides it and leaves the objects below it alone.
class Graphic : public Component {
 public:
  void Describe(Fields& fields) override;

  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  float Alpha() const { return _color.A; }
  void SetAlpha(float alpha) { _color.A = alpha; }

  // Multiplies everything that the graphic draws; white at first.
  Color Tint() const;

  // Moves the tint, alpha included, to `target` in real time.
  void CrossFadeColor(const Color& target, float seconds);

  // Drained of its hue, as a button that can't be pressed is.
  bool IsGreyed() const { return _isGreyed; }
  void SetGreyed(bool greyed) { _isGreyed = greyed; }

  // For the engine: `rect` is its object's.
  virtual void Paint(Brush& brush, const Rect& rect) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color _color;
  std::optional<bool> _takesTaps;  // if not set: when a pointer handler is on its object or above it
  Color _fadeFrom;
  Color _fadeTo;
  double _fadeStart = 0;
  float _fadeSeconds = 0;
  bool _isGreyed = false;
};

}  // namespace engine
