/*
 * Sorts each platform event by type and queues its engine counterpart, with positions in pixels
 * counted from the bottom left. Mouse and key events translate on their own, while touch depends
 * on the one finger remembered between calls. Losing focus or going to the background forgets that
 * finger and releases everything.
 */
#include "engine/device/input_translator.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace engine {
namespace {

PointerInput MouseInput(PointerChange change, int x, int y, const WindowExtent& window) {
  // The platform counts y downwards: in a window of 800x600 units and 1600x1200 pixels, (100, 50)
  // becomes (200, 1100).
  return {change, Vec2(x, window.Units.y - static_cast<float>(y)) * (window.Pixels / window.Units),
          PointerDevice::Mouse};
}

void TranslateButton(const SDL_MouseButtonEvent& event, const WindowExtent& window, InputDevices& devices) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const PointerChange change = event.state == SDL_PRESSED ? PointerChange::Pressed : PointerChange::Released;
  devices.Queue(MouseInput(change, event.x, event.y, window));
}

void TranslateKey(const SDL_KeyboardEvent& event, InputDevices& devices) {
  const std::optional<Key> key = FindKey(SDL_GetScancodeName(event.keysym.scancode));
  // Repeats are dropped, so a held key is pressed once.
  if (key && !event.repeat) devices.Queue(KeyInput{*key, event.state == SDL_PRESSED});
}

bool TakesInputAway(const SDL_Event& event) {
  return event.type == SDL_APP_WILLENTERBACKGROUND ||
         (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
}

}  // namespace

void InputTranslator::Translate(const SDL_Event& event, const WindowExtent& window, InputDevices& devices) {
  if (TakesInputAway(event)) {
    // Otherwise a lift that never arrives would shut out later fingers.
    _firstFinger.reset();
    devices.QueueReleaseOfAll();
  }
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return devices.Queue(MouseInput(PointerChange::Moved, event.motion.x, event.motion.y, window));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TranslateButton(event.button, window, devices);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return TranslateFinger(event, window, devices);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TranslateKey(event.key, devices);
    default: return;
  }
}

void InputTranslator::TranslateFinger(const SDL_Event& event, const WindowExtent& window, InputDevices& devices) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // A second finger going down keeps Moved here, and the id test below drops it.
  PointerChange change = event.type == SDL_FINGERUP ? PointerChange::Released : PointerChange::Moved;
  if (event.type == SDL_FINGERDOWN && !_firstFinger) {
    _firstFinger = finger.fingerId;
    change = PointerChange::Pressed;
  }
  // With no finger remembered this differs from every id, so stray moves and lifts are dropped
  // too.
  if (_firstFinger != finger.fingerId) return;
  if (change == PointerChange::Released) _firstFinger.reset();
  // Finger positions are fractions of the window, so they need only its pixels.
  devices.Queue(PointerInput{change, Vec2(finger.x, 1 - finger.y) * window.Pixels, PointerDevice::Touchscreen});
}

}  // namespace engine
