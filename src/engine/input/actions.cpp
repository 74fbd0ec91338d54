/*
 * Builds maps of actions from a JSON definition and keeps them in step with the devices. The
 * definition structs live only while the asset is constructed; what remains is a list of bindings
 * in each action, functions that turn the devices' state into a vector. From then on each Changed
 * event of the devices runs Update, which samples the actions and then announces what changed.
 * Sample only records a change, and Announce moves the phase and calls the handlers.
 */
#include "engine/input/actions.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/content/fields.h"
#include "engine/input/input.h"

namespace engine {

ENGINE_DESCRIBE_ENUM(InputActionType, Value, Button)

namespace {

struct ActionDefinition {
  std::string name;
  InputActionType type = InputActionType::Value;
  bool initialStateCheck = false;

  void Describe(Fields& fields) {
    fields("name", name);
    fields("type", type);
    fields("initialStateCheck", initialStateCheck);
  }
};

struct BindingDefinition {
  std::string name;  // of a part: its role in the composite
  std::string path;
  std::string action;
  bool isComposite = false;
  bool isPartOfComposite = false;

  void Describe(Fields& fields) {
    fields("name", name);
    fields("path", path);
    fields("action", action);
    fields("isComposite", isComposite);
    fields("isPartOfComposite", isPartOfComposite);
  }
};

struct MapDefinition {
  std::string name;
  std::vector<ActionDefinition> actions;
  std::vector<BindingDefinition> bindings;

  void Describe(Fields& fields) {
    fields("name", name);
    fields("actions", actions);
    fields("bindings", bindings);
  }
};

struct AssetDefinition {
  std::string name;
  std::vector<MapDefinition> maps;

  void Describe(Fields& fields) {
    fields("name", name);
    fields("maps", maps);
  }
};

// The parts of a composite follow it in the list of bindings. Leaves `next` after the last of them.
InputBinding MakeBinding(const std::vector<BindingDefinition>& bindings, size_t& next) {
  // Advances past this entry at once: a plain binding is then finished, and a composite finds its
  // first part at `next`.
  const BindingDefinition& binding = bindings[next++];
  if (!binding.isComposite) return BindControl(binding.path);
  if (binding.path != "2DVector")
    throw std::runtime_error(fmt::format("there is no input composite `{}`", binding.path));

  DirectionComposite composite;
  // For a composite at 0 with parts at 1 and 2, `next` goes from 1 to 3, where the following
  // binding begins.
  for (; next < bindings.size() && bindings[next].isPartOfComposite; ++next) {
    composite.Add(bindings[next].name, BindControl(bindings[next].path));
  }
  return composite;
}

void FillMap(const MapDefinition& definition, InputActionMap& map) {
  map.Name = definition.name;
  for (const ActionDefinition& action : definition.actions) {
    map.Actions.emplace_back(action.name, action.type, action.initialStateCheck);
  }
  // MakeBinding moves `next`, by more than one for a composite, so the loop has no step of its
  // own. The actions must be in the map by now, since each binding looks its action up by name.
  for (size_t next = 0; next < definition.bindings.size();) {
    // Looked up before `next` moves on. For a composite this is the action named by its head;
    // those named by the parts are not read.
    InputAction& action = map.FindAction(definition.bindings[next].action);
    action.AddBinding(MakeBinding(definition.bindings, next));
  }
}

}  // namespace

InputAction::InputAction(std::string name, InputActionType type, bool initialStateCheck)
    : _name(std::move(name)), _type(type), _initialStateCheck(initialStateCheck) {}

void InputAction::AddBinding(InputBinding binding) { _bindings.push_back(std::move(binding)); }

void InputAction::Enable() {
  if (_phase != InputActionPhase::Disabled) return;
  _phase = InputActionPhase::Waiting;
  // Sample reacts to a reading that differs from this one. Starting from zero makes a held key,
  // which reads (1, 0), count as a change; starting from the present reading hides it until it
  // changes.
  _lastRead = _initialStateCheck ? Vec2(0) : Read(Input());
}

void InputAction::Disable() {
  // The value and the phase are reset before the callback, so a handler of Canceled already sees a
  // disabled action at zero.
  const bool wasUnderWay = std::exchange(_value, Vec2(0)) != Vec2(0);
  _phase = InputActionPhase::Disabled;
  if (wasUnderWay) Canceled.Invoke(*this);
}

void InputAction::Sample(const InputDevices& devices) {
  if (_phase == InputActionPhase::Disabled) return;
  const Vec2 value = Read(devices);
  // The last reading is stored whatever the outcome. The second test covers the release of a key
  // that was ignored since Enable: the reading goes from (1, 0) to zero, but the value was zero
  // all along, so nothing is announced.
  if (std::exchange(_lastRead, value) == value || _value == value) return;
  _value = value;
  _hasChanged = true;
}

void InputAction::Announce() {
  // The flag is cleared even if a callback of another action has disabled this one since it was
  // sampled, so that the change does not linger until it is enabled again.
  if (!std::exchange(_hasChanged, false) || _phase == InputActionPhase::Disabled) return;
  if (_value == Vec2(0)) {
    _phase = InputActionPhase::Waiting;
    Canceled.Invoke(*this);
    return;
  }
  if (_phase == InputActionPhase::Waiting) {
    _phase = InputActionPhase::Started;
    Started.Invoke(*this);
    // A handler of Started may have disabled the action; Performed must not follow then.
    if (_phase == InputActionPhase::Disabled) return;
  }
  // A value action stays in Started. In neither phase is Started raised again before the value
  // returns to zero: going from up to up and right raises Performed alone.
  if (_type == InputActionType::Button) _phase = InputActionPhase::Performed;
  Performed.Invoke(*this);
}

Vec2 InputAction::Read(const InputDevices& devices) const {
  Vec2 strongest(0);
  for (const InputBinding& binding : _bindings) {
    const Vec2 value = binding(devices);
    // Squared lengths are enough to compare. On a tie the earlier binding wins, and without
    // bindings the result is zero.
    if (glm::dot(value, value) > glm::dot(strongest, strongest)) strongest = value;
  }
  return strongest;
}

InputAction& InputActionMap::FindAction(std::string_view name) {
  const auto action = std::ranges::find(Actions, name, &InputAction::Name);
  if (action != Actions.end()) return *action;
  throw InputActionNotFound(fmt::format("the input map `{}` has no action `{}`", Name, name));
}

void InputActionMap::Enable() { std::ranges::for_each(Actions, &InputAction::Enable); }

void InputActionMap::Disable() { std::ranges::for_each(Actions, &InputAction::Disable); }

bool InputActionMap::Enabled() const {
  return std::ranges::any_of(Actions, [](const auto& action) { return action.Phase() != InputActionPhase::Disabled; });
}

InputActionAsset::InputActionAsset(std::string_view json) {
  const auto definition = FromJson<AssetDefinition>(json);
  if (definition.maps.empty()) throw std::runtime_error("the definition of the input actions has no maps");
  _name = definition.name;
  for (const MapDefinition& map : definition.maps) FillMap(map, _maps.emplace_back());
  // Subscribed last, when nothing can throw any more on account of the definition. The callback
  // holds `this`, which is why the asset can't be copied.
  _updating = Input().Changed.Subscribe([this] { Update(); });
}

InputActionMap& InputActionAsset::FindActionMap(std::string_view name) {
  const auto map = std::ranges::find(_maps, name, &InputActionMap::Name);
  if (map != _maps.end()) return *map;
  throw InputActionNotFound(fmt::format("the input actions `{}` have no map `{}`", _name, name));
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
