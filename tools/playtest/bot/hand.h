// The bot's one finger, which is all that it has to act with. Each operation runs at least one frame.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

namespace playtest {

class Driver;

class Hand {
 public:
  explicit Hand(Driver& driver) : _driver(driver) {}

  // Holds the joystick fully over; up is north.
  void Push(engine::Vec2 direction);
  // Lifts the finger.
  void Rest();

  // If the control is out of view or covered they do nothing, run no frame and return false.
  bool TryTap(std::string_view name);
  bool TryTap(const engine::SceneObject& control);

 private:
  Driver& _driver;
  std::optional<engine::Vec2> _stickCentre;  // while the finger is down
};

}  // namespace playtest
