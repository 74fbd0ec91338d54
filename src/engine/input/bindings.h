// The controls that an input action can be bound to, known by paths such as "<Keyboard>/w".
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class InputDevices;

// Reads a control or a composite of controls; zero is at rest. A button or a number is the vector's x.
using InputBinding = std::function<Vec2(const InputDevices&)>;

// Paths are compared without regard to case. Throws std::runtime_error for an unknown one.
InputBinding BindControl(std::string_view path);

// Buttons that make a direction: of length 1, or zero if none is held or those held cancel out.
class DirectionComposite {
 public:
  // `part` is "up", "down", "left" or "right". Throws std::runtime_error for any other.
  void Add(std::string_view part, InputBinding button);
  Vec2 operator()(const InputDevices& devices) const;

 private:
  struct Part {
    Vec2 Direction;
    InputBinding Button;
  };

  std::vector<Part> _parts;
};

}  // namespace engine
