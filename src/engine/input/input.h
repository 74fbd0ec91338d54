// The state of the mouse, the touch screen and the keyboard. Whatever drives the game (the window, a script, a test)
// queues events; they take effect, in order, when the next frame begins.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/core/math.h"

namespace engine {

// Keys are known by their place on the keyboard, whatever letters the layout puts there.
enum class Key { W, A, S, D };
inline constexpr std::array kKeys = {Key::W, Key::A, Key::S, Key::D};

// The key of a name such as "W" or "w".
std::optional<Key> FindKey(std::string_view name);

enum class PointerDevice { Mouse, Touchscreen };

// Canceled ends a press that the player did not end (the window lost the focus): it is a release, but not a click.
enum class PointerChange { Moved, Pressed, Released, Canceled };

// The mouse with its left button, or the first finger.
struct PointerInput {
  PointerChange Change = PointerChange::Moved;
  Vec2 Position{0};  // pixels from the bottom left; a canceled press ends where it was
  PointerDevice Device = PointerDevice::Mouse;
};

struct KeyInput {
  Key Code = Key::W;
  bool IsDown = false;
};

// A press and its release can both fall in one frame.
struct ButtonState {
  bool PressedThisFrame = false;
  bool ReleasedThisFrame = false;
  bool Held = false;
};

class InputDevices {
 public:
  InputDevices();

  void Queue(const PointerInput& input);
  void Queue(const KeyInput& input);
  // Lets go of everything that is held by then, for when the releases will be sent to another window.
  void QueueReleaseOfAll();

  // The mouse's left button or the first finger. While one device holds it, the other is ignored.
  const ButtonState& PrimaryButton() const { return _primaryButton; }
  Vec2 PointerPosition() const { return _pointer.Position; }
  // What the pointer did last, in this frame or an earlier one.
  const PointerInput& LastPointerInput() const { return _pointer; }
  // For the interface: what the pointer did in this frame, in order, captured or not. Presses and their ends alternate.
  const std::vector<PointerInput>& PointerInputs() const { return _pointerInputs; }
  // A key stays down for at least one frame, however briefly it was struck.
  bool IsHeld(Key key) const { return _keys[static_cast<size_t>(key)].Held && !_isCaptured; }

  // From the next frame, and for as long as any result is kept, only PointerInputs tells what the player does: a press
  // under way is canceled and the keys read as up. A press that begins meanwhile stays hidden until it ends.
  Subscription CaptureForInterface();

  Event<> Changed;  // raised when a frame begins, and again after each event that is applied

 private:
  using QueuedInput = std::variant<PointerInput, KeyInput>;

  void BeginFrame();
  bool MustWait(const QueuedInput& input) const;
  void Apply(const PointerInput& input);
  void Apply(const KeyInput& input);
  void PassToGame(const PointerInput& input);

  std::deque<QueuedInput> _queue;
  PointerInput _devicePointer;  // as it really is
  bool _isDevicePressed = false;
  PointerInput _pointer;  // as the game sees it
  std::vector<PointerInput> _pointerInputs;
  ButtonState _primaryButton;
  std::array<ButtonState, kKeys.size()> _keys;
  std::weak_ptr<void> _capture;
  bool _isCaptured = false;  // in this frame
  Subscription _stepping;
};

inline InputDevices& Input() { return Global<InputDevices>(); }

}  // namespace engine
