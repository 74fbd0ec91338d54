/*
 * Keeps three flags, for interactable, pressed and hovered, and shows them as one tint on a
 * graphic. Pointer handlers and `SetInteractable` change a flag through `SetState`, which fades to
 * the new look; enabling the object shows the current look at once.
 */
#include "engine/ui/button.h"

#include "engine/content/fields.h"

namespace engine {

void ButtonColors::Describe(Fields& fields) {
  fields("normal", normal);
  fields("highlighted", highlighted);
  fields("pressed", pressed);
  fields("disabled", disabled);
  fields("fadeDuration", fadeDuration);
}

void Button::Describe(Fields& fields) {
  fields("targetGraphic", _targetGraphic);
  fields("colors", _colors);
  fields("interactable", _interactable);
}

void Button::SetInteractable(bool interactable) { SetState(_interactable, interactable); }

void Button::OnPointerDown(const PointerEvent& /*event*/) { SetState(_isPressed, true); }

void Button::OnPointerUp(const PointerEvent& /*event*/) { SetState(_isPressed, false); }

void Button::OnPointerEnter(const PointerEvent& /*event*/) { SetState(_isHovered, true); }

void Button::OnPointerExit(const PointerEvent& /*event*/) { SetState(_isHovered, false); }

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (_interactable) Clicked.Invoke();
}

void Button::OnEnable() { ShowState(0); }

// `flag` is one of the button's own members. An unchanged value returns early, so a repeated event
// doesn't start the fade again.
void Button::SetState(bool& flag, bool value) {
  if (flag == value) return;
  flag = value;
  ShowState(_colors.fadeDuration);
}

void Button::ShowState(float fadeSeconds) {
  Graphic* target = _targetGraphic ? _targetGraphic.Get() : Owner().GetComponent<Graphic>();
  if (target == nullptr) return;
  // The first match wins: a button held under the pointer shows as pressed, and on release falls
  // back to highlighted if the pointer is still over it.
  const Color& tint = !_interactable ? _colors.disabled
                      : _isPressed   ? _colors.pressed
                      : _isHovered   ? _colors.highlighted
                                     : _colors.normal;
  target->CrossFadeColor(tint, fadeSeconds);
  target->SetGreyed(!_interactable);
}

}  // namespace engine
