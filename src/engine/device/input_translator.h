// Turns the platform's mouse, finger and key events into the engine's.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"

union SDL_Event;

namespace engine {

class InputDevices;

// The platform places the mouse in its own units, which on a high-DPI screen are larger than pixels.
struct WindowExtent {
  Vec2 Units;
  Vec2 Pixels;
};

class InputTranslator {
 public:
  // Queues what the event means, if anything.
  void Translate(const SDL_Event& event, const WindowExtent& window, InputDevices& devices);

 private:
  void TranslateFinger(const SDL_Event& event, const WindowExtent& window, InputDevices& devices);

  std::optional<int64_t> _firstFinger;  // until it is lifted, other fingers are ignored
};

}  // namespace engine
