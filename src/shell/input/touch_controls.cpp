/*
 * Wraps the input actions in typed accessors and turns their events into signal entities.
 * InputSystemsProvider creates the InputSignals, which own the controls, and hands them to its
 * group. A global weak pointer lets TouchControlsView reach the same controls from anywhere while
 * that group lives. Callback listeners are a second way to hear the actions, apart from the
 * signals.
 */
#include "shell/input/touch_controls.h"

#include "engine/content/library.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace shell {
namespace {

using Subscriptions = std::vector<engine::Subscription>;

// Subscribes one handler to three events, so it has to tell the phases apart from the action it is
// given. The listener is held as a plain pointer.
template <class Listener>
void Listen(Subscriptions& subscriptions, engine::InputAction& action, Listener* listener,
            void (Listener::*handler)(TouchControls::Context)) {
  for (auto* event : {&action.Started, &action.Performed, &action.Canceled}) {
    subscriptions.push_back(event->Subscribe([=](TouchControls::Context context) { (listener->*handler)(context); }));
  }
}

// Turns three phases of the actions into signals. It belongs to the provider's group, so it ends before the world does.
class InputSignals {
 public:
  // The handlers capture `this`, so the object must stay at one address, as it does in its shared
  // pointer. Enabling comes last, when the handlers are in place.
  explicit InputSignals(ecs::World& world) : _world(world) {
    engine::InputAction& press = Controls.Touch().TouchPress();
    engine::InputAction& move = Controls.Keyboard().KeyboardMove();
    _subscriptions.push_back(press.Started.Subscribe([this](auto& /*context*/) { StartTouch(); }));
    _subscriptions.push_back(press.Canceled.Subscribe([this](auto& /*context*/) { StopTouch(); }));
    _subscriptions.push_back(move.Started.Subscribe([this](auto& /*context*/) { StartKeyboardMove(); }));
    Controls.Enable();
  }

  TouchControls Controls;

 private:
  void StartTouch() { _world.NewEntity(ScreenPressDownSignal{Controls.Touch().TouchPosition().ReadVector2()}); }
  void StopTouch() { _world.NewEntity(ScreenPressUpSignal{Controls.Touch().TouchPosition().ReadVector2()}); }
  void StartKeyboardMove() {
    _world.NewEntity(KeyboardMovePressDownSignal{Controls.Keyboard().KeyboardMove().ReadVector2()});
  }

  ecs::World& _world;
  // Declared after Controls and so destroyed before it: the subscriptions end while the actions
  // still exist.
  Subscriptions _subscriptions;
};

// Weak, so that the global state doesn't keep the controls alive after their group. A later
// provider replaces the entry.
struct TouchControlsState {
  std::weak_ptr<InputSignals> Current;
};

}  // namespace

TouchControls::TouchActions::TouchActions(engine::InputActionMap& map)
    : MapActions(map),
      _touchPosition(map.FindAction("TouchPosition")),
      _touchPress(map.FindAction("TouchPress")),
      _touchPhase(map.FindAction("TouchPhase")) {}

// Clearing first drops the former listener; null leaves the actions without one.
void TouchControls::TouchActions::SetCallbacks(ITouchActions* listener) {
  _callbacks.clear();
  if (listener == nullptr) return;
  Listen(_callbacks, _touchPosition, listener, &ITouchActions::OnTouchPosition);
  Listen(_callbacks, _touchPress, listener, &ITouchActions::OnTouchPress);
  Listen(_callbacks, _touchPhase, listener, &ITouchActions::OnTouchPhase);
}

TouchControls::KeyboardActions::KeyboardActions(engine::InputActionMap& map)
    : MapActions(map), _keyboardMove(map.FindAction("KeyboardMove")) {}

void TouchControls::KeyboardActions::SetCallbacks(IKeyboardActions* listener) {
  _callbacks.clear();
  if (listener != nullptr) Listen(_callbacks, _keyboardMove, listener, &IKeyboardActions::OnKeyboardMove);
}

// The maps are references into _asset, which therefore has to be the first member.
TouchControls::TouchControls()
    : _asset(engine::Content().ReadText("input/TouchControls.json")),
      _touch(_asset.FindActionMap("Touch")),
      _keyboard(_asset.FindActionMap("Keyboard")) {}

std::vector<engine::InputAction*> TouchControls::Actions() const {
  return {&_touch.TouchPosition(), &_touch.TouchPress(), &_touch.TouchPhase(), &_keyboard.KeyboardMove()};
}

// Compares addresses, so an action of the same name from another TouchControls is not contained.
bool TouchControls::Contains(const engine::InputAction& action) const { return FindAction(action.Name()) == &action; }

engine::InputAction* TouchControls::FindAction(std::string_view name) const {
  for (engine::InputAction* action : Actions()) {
    if (action->Name() == name) return action;
  }
  return nullptr;
}

// The lock is released on return, so the pointer is good only while the group lives. Fetch it anew
// instead of storing it.
TouchControls* TouchControlsView::TouchControls() {
  const auto signals = engine::Global<TouchControlsState>().Current.lock();
  return signals ? &signals->Controls : nullptr;
}

engine::Vec2 TouchControlsView::PointerPosition() {
  auto* controls = TouchControls();
  engine::Require(controls != nullptr, "The pointer can't be read without an InputSystemsProvider");
  return controls->Touch().TouchPosition().ReadVector2();
}

std::unique_ptr<ecs::SystemGroup> InputSystemsProvider::GetSystems(ecs::World& world, ecs::SystemGroup& /*endFrame*/,
                                                                   ecs::SystemGroup& /*mainSystems*/) {
  const auto signals = std::make_shared<InputSignals>(world);
  engine::Global<TouchControlsState>().Current = signals;

  auto group = std::make_unique<ecs::SystemGroup>(world, "InputService");
  // The group's share is what keeps the signals alive, since the global one is weak and the local
  // one ends here.
  group->Inject(signals);
  // The signals are removed in this group and not at the end of the frame, so a system that reads
  // them has to run ahead of it.
  group->AddRemoval<ScreenPressDownSignal>()
      .AddRemoval<ScreenPressUpSignal>()
      .AddRemoval<KeyboardMovePressDownSignal>();
  return group;
}

}  // namespace shell
