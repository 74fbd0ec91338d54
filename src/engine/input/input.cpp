/*
 * Applies queued events at the start of a frame, raising Changed after each, so that listeners see
 * the states in between. Two views of the pointer are kept: the device's own, which Apply updates
 * after dropping events that don't fit, and the game's, which PassToGame updates unless the
 * interface has captured input or the press is hidden.
 */
#include "engine/input/input.h"

#include <cctype>
#include <utility>

#include "engine/core/application.h"

namespace engine {
namespace {

// An index in this string is used as an index in kKeys, so the two must match.
constexpr std::string_view kKeyLetters = "WASD";  // in the order of Key

void SetHeld(ButtonState& button, bool isHeld) {
  // A repeated key-down is no new press, and the release of a button that is up does nothing.
  if (button.Held == isHeld) return;
  button.Held = isHeld;
  (isHeld ? button.PressedThisFrame : button.ReleasedThisFrame) = true;
}

}  // namespace

std::optional<Key> FindKey(std::string_view name) {
  if (name.size() != 1) return std::nullopt;
  const size_t index = kKeyLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(name.front()))));
  if (index == std::string_view::npos) return std::nullopt;
  return kKeys[index];
}

InputDevices::InputDevices() : _stepping(Phases().Input.Subscribe([this] { BeginFrame(); })) {}

void InputDevices::Queue(const PointerInput& input) { _queue.emplace_back(input); }

void InputDevices::Queue(const KeyInput& input) { _queue.emplace_back(input); }

void InputDevices::QueueReleaseOfAll() {
  _queue.emplace_back(PointerInput{.Change = PointerChange::Canceled});
  for (const Key key : kKeys) Queue(KeyInput{.Code = key, .IsDown = false});
}

Subscription InputDevices::CaptureForInterface() {
  // A capture still alive is shared, so input stays captured until the last holder lets go.
  std::shared_ptr<void> capture = _capture.expired() ? std::make_shared<bool>() : _capture.lock();
  _capture = capture;
  return Subscription(std::move(capture));
}

void InputDevices::BeginFrame() {
  _pointerInputs.clear();
  _primaryButton = {.Held = _primaryButton.Held};
  for (ButtonState& key : _keys) key = {.Held = key.Held};
  _isCaptured = !_capture.expired();
  // Only the game's press ends here. The device still counts as pressed, which is how Apply knows
  // to hide the rest of that press.
  if (_isCaptured && _primaryButton.Held) PassToGame({PointerChange::Canceled, _pointer.Position, _pointer.Device});
  Changed.Invoke();

  // An event that must wait holds back all those behind it, which keeps their order.
  while (!_queue.empty() && !MustWait(_queue.front())) {
    std::visit([this](const auto& input) { Apply(input); }, _queue.front());
    _queue.pop_front();
    Changed.Invoke();
  }
}

bool InputDevices::MustWait(const QueuedInput& input) const {
  const auto* key = std::get_if<KeyInput>(&input);
  // If a key goes down and up within one frame, the release is left for the next, where
  // PressedThisFrame has been cleared.
  return key && !key->IsDown && _keys[static_cast<size_t>(key->Code)].PressedThisFrame;
}

void InputDevices::Apply(const PointerInput& input) {
  const bool isHeld = _isDevicePressed;
  if (input.Change == PointerChange::Canceled) {
    if (!isHeld) return;
    _devicePointer.Change = PointerChange::Canceled;
  } else {
    // While a finger is down, mouse events are dropped, and so is a second press.
    if (isHeld && (input.Device != _devicePointer.Device || input.Change == PointerChange::Pressed)) return;
    if (!isHeld && input.Change == PointerChange::Released) return;
    _devicePointer = input;
  }
  if (input.Change != PointerChange::Moved) _isDevicePressed = input.Change == PointerChange::Pressed;
  _pointerInputs.push_back(_devicePointer);

  // Judged by the state before this event, so that the release of a hidden press stays hidden too,
  // even if the capture has ended.
  const bool isHiddenPress = isHeld && !_primaryButton.Held;
  if (!_isCaptured && !isHiddenPress) PassToGame(_devicePointer);
}

void InputDevices::PassToGame(const PointerInput& input) {
  _pointer = input;
  if (input.Change != PointerChange::Moved) SetHeld(_primaryButton, input.Change == PointerChange::Pressed);
}

void InputDevices::Apply(const KeyInput& input) { SetHeld(_keys[static_cast<size_t>(input.Code)], input.IsDown); }

}  // namespace engine
