#include "engine/input/actions.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/input/input.h"

namespace engine {
namespace {

using Json = nlohmann::json;

std::string Text(const Json& object, const char* key) { return object.at(key).get<std::string>(); }

InputActionType ReadType(const Json& action) {
  const std::string type = Text(action, "type");
  if (type == "Value") return InputActionType::Value;
  if (type == "Button") return InputActionType::Button;
  throw std::runtime_error(fmt::format("There is no input action type \"{}\"", type));
}

// The parts of a composite follow it in the list of bindings. Leaves `next` after the last of them.
InputBinding ReadBinding(const Json& bindings, size_t& next) {
  const Json& binding = bindings.at(next++);
  const std::string path = Text(binding, "path");
  if (!binding.value("isComposite", false)) return BindControl(path);
  if (path != "2DVector") throw std::runtime_error(fmt::format("There is no input composite \"{}\"", path));

  DirectionComposite composite;
  for (; next < bindings.size() && bindings.at(next).value("isPartOfComposite", false); ++next) {
    composite.Add(Text(bindings.at(next), "name"), BindControl(Text(bindings.at(next), "path")));
  }
  return composite;
}

void ReadMap(const Json& json, InputActionMap& map) {
  map.Name = Text(json, "name");
  for (const Json& action : json.at("actions")) {
    map.Actions.emplace_back(Text(action, "name"), ReadType(action), action.value("initialStateCheck", false));
  }
  const Json& bindings = json.at("bindings");
  for (size_t next = 0; next < bindings.size();) {
    InputAction& action = map.FindAction(Text(bindings.at(next), "action"));
    action.AddBinding(ReadBinding(bindings, next));
  }
}

}  // namespace

InputAction::InputAction(std::string name, InputActionType type, bool initialStateCheck)
    : _name(std::move(name)), _type(type), _initialStateCheck(initialStateCheck) {}

void InputAction::AddBinding(InputBinding binding) { _bindings.push_back(std::move(binding)); }

void InputAction::Enable() {
  if (_phase != InputActionPhase::Disabled) return;
  _phase = InputActionPhase::Waiting;
  _lastRead = _initialStateCheck ? Vec2(0) : Read(Input());
}

void InputAction::Disable() {
  const bool wasUnderWay = std::exchange(_value, Vec2(0)) != Vec2(0);
  _phase = InputActionPhase::Disabled;
  if (wasUnderWay) Canceled.Invoke(*this);
}

void InputAction::Sample(const InputDevices& devices) {
  if (_phase == InputActionPhase::Disabled) return;
  const Vec2 value = Read(devices);
  if (std::exchange(_lastRead, value) == value || _value == value) return;
  _value = value;
  _hasChanged = true;
}

void InputAction::Announce() {
  if (!std::exchange(_hasChanged, false) || _phase == InputActionPhase::Disabled) return;
  if (_value == Vec2(0)) {
    _phase = InputActionPhase::Waiting;
    Canceled.Invoke(*this);
    return;
  }
  if (_phase == InputActionPhase::Waiting) {
    _phase = InputActionPhase::Started;
    Started.Invoke(*this);
    if (_phase == InputActionPhase::Disabled) return;
  }
  if (_type == InputActionType::Button) _phase = InputActionPhase::Performed;
  Performed.Invoke(*this);
}

Vec2 InputAction::Read(const InputDevices& devices) const {
  Vec2 strongest(0);
  for (const InputBinding& binding : _bindings) {
    const Vec2 value = binding(devices);
    if (glm::dot(value, value) > glm::dot(strongest, strongest)) strongest = value;
  }
  return strongest;
}

InputAction& InputActionMap::FindAction(std::string_view name) {
  const auto action = std::ranges::find(Actions, name, &InputAction::Name);
  if (action != Actions.end()) return *action;
  throw InputActionNotFound(fmt::format("The input map \"{}\" has no action \"{}\"", Name, name));
}

void InputActionMap::Enable() { std::ranges::for_each(Actions, &InputAction::Enable); }

void InputActionMap::Disable() { std::ranges::for_each(Actions, &InputAction::Disable); }

bool InputActionMap::Enabled() const {
  return std::ranges::any_of(Actions, [](const auto& action) { return action.Phase() != InputActionPhase::Disabled; });
}

InputActionAsset::InputActionAsset(std::string_view json) {
  try {
    const Json definition = Json::parse(json);
    _name = Text(definition, "name");
    for (const Json& map : definition.at("maps")) ReadMap(map, _maps.emplace_back());
  } catch (const Json::exception& error) {
    throw std::runtime_error(fmt::format("The definition of the input actions is malformed: {}", error.what()));
  }
  _deviceChanges = Input().Changed.Subscribe([this] { Update(); });
}

InputActionMap& InputActionAsset::FindActionMap(std::string_view name) {
  const auto map = std::ranges::find(_maps, name, &InputActionMap::Name);
  if (map != _maps.end()) return *map;
  throw InputActionNotFound(fmt::format("The input actions \"{}\" have no map \"{}\"", _name, name));
}

void InputActionAsset::Enable() { std::ranges::for_each(_maps, &InputActionMap::Enable); }

void InputActionAsset::Disable() { std::ranges::for_each(_maps, &InputActionMap::Disable); }

// Every value is fresh before the first callback, so that the callback of a press can read the press's position.
void InputActionAsset::Update() {
  const InputDevices& devices = Input();
  for (InputActionMap& map : _maps) {
    for (InputAction& action : map.Actions) action.Sample(devices);
  }
  for (InputActionMap& map : _maps) std::ranges::for_each(map.Actions, &InputAction::Announce);
}

}  // namespace engine
