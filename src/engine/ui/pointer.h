// Pointer events. A component receives them by implementing a handler; an event goes to the nearest object that has
// such a handler, from the graphic under the pointer upwards.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

struct PointerInput;

struct PointerEvent {
  Vec2 Position{0};  // pixels from the bottom left
};

class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
};

class IPointerDownHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Sent to the object that took the press, wherever the pointer is by then, and even if it was switched off meanwhile.
class IPointerUpHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Follows the release when that is over the same object as the press.
class IPointerClickHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Entering and leaving are told to every object above the graphic, not only to the nearest.
class IPointerHoverHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

enum class PointerMessage { Enter, Down, Up, Click, Exit };

// Calls the handlers of that very object, as the player's pointer would.
void SendPointerEvent(SceneObject& target, PointerMessage message, const PointerEvent& event = {});

// The nearest object, from this one upwards, that acts on a press or a click.
SceneObject* FindTapReceiver(SceneObject* object);

// Turns what the pointer does into events.
class PointerDispatcher {
 public:
  void Dispatch(const PointerInput& input);

 private:
  void Hover(SceneObject* hit, const PointerEvent& event);

  std::vector<Ref<SceneObject>> _hovered;
  Ref<SceneObject> _pressed;
  Ref<SceneObject> _clickCandidate;
};

}  // namespace engine
