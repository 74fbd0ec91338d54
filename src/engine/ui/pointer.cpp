/*
 * Turns raw pointer input into events for the handlers on interface objects. Each input is first
 * resolved to the frontmost graphic under it, and the hover is brought up to date before any press
 * or release is handled. A press remembers two objects, the one that gets the down and up events
 * and the one that may be clicked, and the release uses up both.
 */
#include "engine/ui/pointer.h"

#include <algorithm>
#include <utility>

#include "engine/core/find.h"
#include "engine/input/input.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

// The end of a press or a hover also reaches a component that was switched off meanwhile, or it would stay pressed.
enum class Reach { LiveOnly, Any };

template <class Handler>
void Call(SceneObject& target, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event, Reach reach) {
  for (Component* component : target.GetComponents<Component>()) {
    auto* handler = dynamic_cast<Handler*>(component);
    // Asked anew before each call, so a component that an earlier handler has just switched off is
    // passed over.
    if (handler == nullptr || (reach == Reach::LiveOnly && !component->IsLive())) continue;
    Guarded(component, [&] { (handler->*handle)(event); });
  }
}

template <class... Handlers>
SceneObject* Nearest(SceneObject* object) {
  for (; object != nullptr; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      // One of the handler types is enough, and the object that the search starts from counts too.
      if (component->IsLive() && (... || (dynamic_cast<Handlers*>(component.get()) != nullptr))) return object;
    }
  }
  return nullptr;
}

void Send(Ref<SceneObject> target, PointerMessage message, const PointerEvent& event) {
  // The target may have been destroyed since it was remembered, or there may have been none.
  if (target) SendPointerEvent(*target, message, event);
}

void SendToThoseMissing(const std::vector<Ref<SceneObject>>& targets, const std::vector<Ref<SceneObject>>& from,
                        PointerMessage message, const PointerEvent& event) {
  for (const Ref<SceneObject> target : targets) {
    if (!Contains(from, target)) Send(target, message, event);
  }
}

}  // namespace

void SendPointerEvent(SceneObject& target, PointerMessage message, const PointerEvent& event) {
  switch (message) {
    case PointerMessage::Enter: return Call(target, &IPointerHoverHandler::OnPointerEnter, event, Reach::LiveOnly);
    case PointerMessage::Down: return Call(target, &IPointerDownHandler::OnPointerDown, event, Reach::LiveOnly);
    case PointerMessage::Up: return Call(target, &IPointerUpHandler::OnPointerUp, event, Reach::Any);
    case PointerMessage::Click: return Call(target, &IPointerClickHandler::OnPointerClick, event, Reach::LiveOnly);
    case PointerMessage::Exit: return Call(target, &IPointerHoverHandler::OnPointerExit, event, Reach::Any);
  }
}

SceneObject* FindTapReceiver(SceneObject* object) { return Nearest<IPointerDownHandler, IPointerClickHandler>(object); }

void PointerDispatcher::Dispatch(const PointerInput& input) {
  const PointerEvent event{input.Position};
  // A cancelled pointer hits nothing, which ends its hover and, further down, keeps its release
  // from being a click.
  const Graphic* graphic = input.Change == PointerChange::Canceled ? nullptr : Ui().Raycast(input.Position);
  SceneObject* hit = graphic != nullptr ? &graphic->Owner() : nullptr;
  Hover(hit, event);
  if (input.Change == PointerChange::Moved) return;

  if (input.Change == PointerChange::Pressed) {
    // May differ from the click candidate: a child that only handles down events takes the press,
    // while the click goes to a button above it.
    _pressed = FindTapReceiver(hit);
    _clickCandidate = Nearest<IPointerClickHandler>(hit);
    return Send(_pressed, PointerMessage::Down, event);
  }

  const Ref<SceneObject> candidate = std::exchange(_clickCandidate, nullptr);
  // Decided before the up event goes out, whose handlers may change the objects. The pointer may
  // have wandered in between; only the nearest click handler at press and release must be the
  // same. If both are null this holds too, but then nothing is sent.
  const bool isClick = candidate.Get() == Nearest<IPointerClickHandler>(hit);
  Send(std::exchange(_pressed, nullptr), PointerMessage::Up, event);
  if (isClick) Send(candidate, PointerMessage::Click, event);
  // A lifted finger no longer points at anything, whereas a mouse goes on hovering.
  if (input.Device == PointerDevice::Touchscreen) Hover(nullptr, event);
}

void PointerDispatcher::Hover(SceneObject* hit, const PointerEvent& event) {
  std::vector<Ref<SceneObject>> hovered;
  for (SceneObject* object = Nearest<IPointerHoverHandler>(hit); object != nullptr;
       object = Nearest<IPointerHoverHandler>(object->Parent())) {
    hovered.emplace_back(object);
  }
  // Stored before any handler runs. On a move from button A to button B in a hoverable panel, A
  // gets an exit and B an enter, while the panel, being in both lists, gets neither.
  const std::vector<Ref<SceneObject>> before = std::exchange(_hovered, hovered);
  SendToThoseMissing(before, hovered, PointerMessage::Exit, event);
  SendToThoseMissing(hovered, before, PointerMessage::Enter, event);
}

}  // namespace engine
