/*
 * Turns control paths into functions that read the devices. A path is resolved once, when it is
 * bound, so an unknown one throws there and reading never handles text. A pointer control reads as
 * zero while the other device was the last one used, and a composite adds up the directions of its
 * buttons.
 */
#include "engine/input/bindings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/input/input.h"

namespace engine {
namespace {

// The order matters: the phase is handed on as its number, so Began reads as 1 and Canceled as 4,
// while None shares zero with a control at rest.
enum class TouchPhase { None, Began, Moved, Ended, Canceled };

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  // Taken as unsigned because std::tolower is undefined for negative values other than EOF.
  std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return lower;
}

Vec2 Number(float value) { return {value, 0}; }

// Only the device that was used last has a value, so an action bound to both follows the one in the player's hand.
InputBinding OfPointer(PointerDevice device, Vec2 (*read)(const InputDevices&)) {
  // Captures by value, since the binding outlives this call.
  return [=](const InputDevices& devices) {
    return devices.LastPointerInput().Device == device ? read(devices) : Vec2(0);
  };
}

Vec2 ReadPosition(const InputDevices& devices) { return devices.PointerPosition(); }

Vec2 ReadPress(const InputDevices& devices) { return Number(devices.PrimaryButton().Held ? 1 : 0); }

TouchPhase PhaseAfter(PointerChange change) {
  switch (change) {
    case PointerChange::Pressed: return TouchPhase::Began;
    case PointerChange::Moved: return TouchPhase::Moved;
    case PointerChange::Released: return TouchPhase::Ended;
    case PointerChange::Canceled: return TouchPhase::Canceled;
  }
  return TouchPhase::None;
}

Vec2 ReadPhase(const InputDevices& devices) {
  return Number(static_cast<float>(PhaseAfter(devices.LastPointerInput().Change)));
}

Vec2 DirectionOf(const std::string& part) {
  if (part == "up") return {0, 1};
  if (part == "down") return {0, -1};
  if (part == "left") return {-1, 0};
  if (part == "right") return {1, 0};
  throw std::runtime_error(fmt::format("a direction has no part `{}`", part));
}

}  // namespace

InputBinding BindControl(std::string_view path) {
  constexpr std::string_view kKeyboard = "<keyboard>/";
  const std::string control = Lowercase(path);
  if (control == "<mouse>/position") return OfPointer(PointerDevice::Mouse, ReadPosition);
  if (control == "<mouse>/press") return OfPointer(PointerDevice::Mouse, ReadPress);
  if (control == "<touchscreen>/position") return OfPointer(PointerDevice::Touchscreen, ReadPosition);
  if (control == "<touchscreen>/press") return OfPointer(PointerDevice::Touchscreen, ReadPress);
  if (control == "<touchscreen>/primarytouch/phase") return OfPointer(PointerDevice::Touchscreen, ReadPhase);
  // The prefix is matched in the lowercase copy but cut from the original, which has the same
  // length. A key that FindKey does not know falls through to the exception.
  if (const auto key = control.starts_with(kKeyboard) ? FindKey(path.substr(kKeyboard.size())) : std::nullopt) {
    return [key = *key](const InputDevices& devices) { return Number(devices.IsHeld(key) ? 1 : 0); };
  }
  throw std::runtime_error(fmt::format("there is no input control `{}`", path));
}

void DirectionComposite::Add(std::string_view part, InputBinding button) {
  // The name of the part is checked here, so a wrong one fails while binding and not while
  // playing.
  _parts.push_back({DirectionOf(Lowercase(part)), std::move(button)});
}

Vec2 DirectionComposite::operator()(const InputDevices& devices) const {
  Vec2 sum(0);
  // Up and right add up to (1, 1), which becomes about (0.71, 0.71); up and down add up to zero.
  for (const Part& part : _parts) sum += part.Direction * part.Button(devices).x;
  return Normalized(sum);
}

}  // namespace engine
