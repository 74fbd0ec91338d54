// A button: raises an event when it is clicked, and tints a graphic to show its state.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

struct ButtonColors {
  Color normal;
  Color highlighted;
  Color pressed{0.84F, 0.84F, 0.84F, 1};
  Color disabled;             // the target is greyed as well
  float fadeDuration = 0.1F;  // seconds of real time

  void Describe(Fields& fields);
};

// A subclass that overrides a handler or a callback calls this class's too.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerHoverHandler {
 public:
  void Describe(Fields& fields) override;

  // One that is not interactable still takes the pointer's events, but is never clicked.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);

  const ButtonColors& Colors() const { return _colors; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  Event<> Clicked;

 protected:
  void OnEnable() override;

 private:
  void SetState(bool& flag, bool value);
  void ShowState(float fadeSeconds);

  Ref<Graphic> _targetGraphic;  // the graphic of its own object if not set
  ButtonColors _colors;
  bool _interactable = true;
  bool _isPressed = false;
  bool _isHovered = false;
};

}  // namespace engine
