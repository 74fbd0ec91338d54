/*
 * Works the fading tint out from the clock when asked, so no update step is needed.
 */
#include "engine/ui/graphic.h"

#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/ui/interface.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
  fields("color", _color);
  fields("takesTaps", _takesTaps);
}

Color Graphic::Tint() const {
  // A fade of 0 seconds fails this test, so nothing is divided by zero.
  const auto elapsed = static_cast<float>(Time().RealNow() - _fadeStart);
  return elapsed < _fadeSeconds ? Lerp(_fadeFrom, _fadeTo, elapsed / _fadeSeconds) : _fadeTo;
}

void Graphic::CrossFadeColor(const Color& target, float seconds) {
  // Read before the fields change, so an interrupted fade goes on from its present tint.
  _fadeFrom = Tint();
  _fadeTo = target;
  _fadeStart = Time().RealNow();
  _fadeSeconds = seconds;
}

void Graphic::OnEnable() {
  if (_takesTaps ? *_takesTaps : Owner().GetComponentInParent<IPointerHandler>() != nullptr) Ui().AddTapTarget(*this);
}

void Graphic::OnDisable() { Ui().RemoveTapTarget(*this); }

}  // namespace engine
