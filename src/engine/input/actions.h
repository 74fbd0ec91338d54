// Input actions: named things the player does ("KeyboardMove"), bound to controls by a JSON definition and grouped in
// maps. Their values, phases and callbacks are brought up to date as device events are applied, before anything
// updates.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/bindings.h"

namespace engine {

class InputActionNotFound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class InputActionType { Value, Button };

// An action waits while its controls are at rest. While they are not, a value action is in its started phase and a
// button in its performed phase.
enum class InputActionPhase { Disabled, Waiting, Started, Performed };

class InputAction {
 public:
  // With `initialStateCheck`, a control that is already held when the action is enabled starts it.
  InputAction(std::string name, InputActionType type, bool initialStateCheck);

  const std::string& Name() const { return _name; }
  InputActionPhase Phase() const { return _phase; }
  // The value of the binding that is furthest from rest; zero while the action is disabled.
  Vec2 ReadVector2() const { return _value; }

  void AddBinding(InputBinding binding);
  void Enable();
  void Disable();  // cancels the action if it is under way

  Event<const InputAction&> Started;    // the value left zero
  Event<const InputAction&> Performed;  // after Started, and at each further change of the value but to zero
  Event<const InputAction&> Canceled;   // the value went back to zero

 private:
  friend class InputActionAsset;

  Vec2 Read(const InputDevices& devices) const;
  void Sample(const InputDevices& devices);
  void Announce();

  std::string _name;
  InputActionType _type;
  bool _initialStateCheck;
  std::vector<InputBinding> _bindings;
  InputActionPhase _phase = InputActionPhase::Disabled;
  Vec2 _value{0};
  Vec2 _lastRead{0};  // differs from the value while a control held since before Enable is being ignored
  bool _hasChanged = false;
};

struct InputActionMap {
  std::string Name;
  std::deque<InputAction> Actions;

  InputAction& FindAction(std::string_view name);  // throws InputActionNotFound
  void Enable();
  void Disable();
  bool Enabled() const;
};

// The maps of one definition, disabled at first. References to maps and actions last as long as the asset.
class InputActionAsset {
 public:
  // Throws std::runtime_error for a malformed definition or an unknown control, composite or action.
  explicit InputActionAsset(std::string_view json);
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  const std::string& Name() const { return _name; }
  InputActionMap& FindActionMap(std::string_view name);  // throws InputActionNotFound
  void Enable();
  void Disable();

 private:
  void Update();

  std::string _name;
  std::deque<InputActionMap> _maps;
  Subscription _updating;
};

}  // namespace engine
