/*
 * Republishes pointer input as events and flags, and has two components answer it, one by scaling
 * and one by colouring. Both settle which button they follow in OnCreate, subscribe there, and
 * from then on act only when an event is raised. Handlers run before the flag of their event
 * changes, so they see its earlier value.
 */
#include "shell/ui/buttons.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/scene/or_own.h"
#include "engine/tween/tween.h"

namespace shell {

void ButtonWithPointerEvents::OnPointerDown(const engine::PointerEvent& event) {
  Button::OnPointerDown(event);
  OnDown.Invoke();
  Pressed = true;
}

void ButtonWithPointerEvents::OnPointerUp(const engine::PointerEvent& event) {
  Button::OnPointerUp(event);
  OnUp.Invoke();
  // Cleared only after OnUp, because SetNormalScale reads Pressed to learn whether there was a
  // press to undo.
  Pressed = false;
}

void ButtonWithPointerEvents::OnPointerEnter(const engine::PointerEvent& event) {
  Button::OnPointerEnter(event);
  OnEnter.Invoke();
  Hovered = true;
}

void ButtonWithPointerEvents::OnPointerExit(const engine::PointerEvent& event) {
  Button::OnPointerExit(event);
  OnExit.Invoke();
  Hovered = false;
}

void ButtonPressScaler::Describe(engine::Fields& fields) {
  fields("button", button);
  fields("buttonContentTransform", buttonContentTransform);
  fields("scalePower", scalePower);
  fields("scaleDuration", scaleDuration);
}

void ButtonPressScaler::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(engine::OrOwn(button, *this), *this, "button");
  check.ExpectSet(buttonContentTransform, *this, "buttonContentTransform");
}

void ButtonPressScaler::OnCreate() {
  // Stored back, as the handlers use the field without looking for the button again.
  button = engine::OrOwn(button, *this);
  button->OnDown.Subscribe(*this, [this] { SetPressedScale(); });
  button->OnUp.Subscribe(*this, [this] { SetNormalScale(); });
  // Taken once; the tween targets are shares of this size, so repeated presses don't add up.
  _normalScale = buttonContentTransform->LocalScale();
}

void ButtonPressScaler::SetPressedScale() const {
  // With a scalePower of 0.15 the content goes to 0.85 of its normal scale.
  if (button->IsInteractable()) ScaleTo(1 - scalePower, engine::Ease::OutBack);
}

void ButtonPressScaler::SetNormalScale() const {
  // Doesn't ask whether the button is interactable, so content that was shrunk still grows back if
  // the button is disabled while held.
  if (button->Pressed) ScaleTo(1, engine::Ease::InBack);
}

void ButtonPressScaler::ScaleTo(float share, engine::Ease ease) const {
  // A quick tap would otherwise leave the shrinking and the growing tween working on the same
  // scale.
  engine::KillTweens(buttonContentTransform);
  engine::TweenScale(buttonContentTransform, _normalScale * share, scaleDuration).SetEase(ease).SetUnscaled();
}

void ButtonSubGraphicsColorer::Describe(engine::Fields& fields) {
  fields("button", button);
  fields("subGraphics", subGraphics);
}

void ButtonSubGraphicsColorer::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(engine::OrOwn(button, *this), *this, "button");
}

void ButtonSubGraphicsColorer::OnCreate() {
  button = engine::OrOwn(button, *this);
  button->OnDown.Subscribe(*this, [this] { ColorSubSpritesPressed(); });
  button->OnUp.Subscribe(*this, [this] { ColorSubSpritesDepressed(); });
  button->OnEnter.Subscribe(*this, [this] { ColorSubSpritesHovered(); });
  button->OnExit.Subscribe(*this, [this] { ColorSubSpritesUnhovered(); });
}

void ButtonSubGraphicsColorer::ColorSubSpritesPressed() const { ColorSubGraphics(button->Colors().pressed); }

void ButtonSubGraphicsColorer::ColorSubSpritesDepressed() const {
  // Released over the button, the graphics go to the highlighted colour; released after the
  // pointer has left, to the normal one.
  ColorSubGraphics(button->Hovered ? button->Colors().highlighted : button->Colors().normal);
}

void ButtonSubGraphicsColorer::ColorSubSpritesHovered() const {
  if (!button->Pressed) ColorSubGraphics(button->Colors().highlighted);
}

void ButtonSubGraphicsColorer::ColorSubSpritesUnhovered() const {
  // While the button is held the pressed colour stays, and the release picks the next colour from
  // Hovered.
  if (!button->Pressed) ColorSubGraphics(button->Colors().normal);
}

void ButtonSubGraphicsColorer::ColorSubGraphics(const engine::Color& color) const {
  for (const auto& graphic : subGraphics) graphic->CrossFadeColor(color, button->Colors().fadeDuration);
}

}  // namespace shell
