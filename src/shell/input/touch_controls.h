// The game's input actions, defined in content/input/TouchControls.json, and the signals that they send.
//
//   TouchControlsView::TouchControls()->Keyboard().KeyboardMove().ReadVector2()
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/input/actions.h"
#include "frame/systems_provider.h"

namespace shell {

class TouchControls {
 public:
  using Context = const engine::InputAction&;

  // A listener hears an action start, perform and cancel. It must stay alive until it is replaced.
  class ITouchActions {
   public:
    virtual ~ITouchActions() = default;
    virtual void OnTouchPosition(Context context) = 0;
    virtual void OnTouchPress(Context context) = 0;
    virtual void OnTouchPhase(Context context) = 0;
  };

  class IKeyboardActions {
   public:
    virtual ~IKeyboardActions() = default;
    virtual void OnKeyboardMove(Context context) = 0;
  };

  class MapActions {
   public:
    engine::InputActionMap& Get() const { return _map; }
    void Enable() const { _map.Enable(); }
    void Disable() const { _map.Disable(); }
    bool Enabled() const { return _map.Enabled(); }

   protected:
    explicit MapActions(engine::InputActionMap& map) : _map(map) {}

    engine::InputActionMap& _map;
    std::vector<engine::Subscription> _callbacks;
  };

  class TouchActions : public MapActions {
   public:
    explicit TouchActions(engine::InputActionMap& map);

    engine::InputAction& TouchPosition() const { return _touchPosition; }
    engine::InputAction& TouchPress() const { return _touchPress; }
    engine::InputAction& TouchPhase() const { return _touchPhase; }
    void SetCallbacks(ITouchActions* listener);

   private:
    engine::InputAction& _touchPosition;
    engine::InputAction& _touchPress;
    engine::InputAction& _touchPhase;
  };

  class KeyboardActions : public MapActions {
   public:
    explicit KeyboardActions(engine::InputActionMap& map);

    engine::InputAction& KeyboardMove() const { return _keyboardMove; }
    void SetCallbacks(IKeyboardActions* listener);

   private:
    engine::InputAction& _keyboardMove;
  };

  TouchControls();  // throws if the definition lacks a map or an action

  engine::InputActionAsset& Asset() { return _asset; }
  TouchActions& Touch() { return _touch; }
  KeyboardActions& Keyboard() { return _keyboard; }

  std::vector<engine::InputAction*> Actions() const;  // in the order of the definition
  bool Contains(const engine::InputAction& action) const;
  engine::InputAction* FindAction(std::string_view name) const;  // null if there is none

  void Enable() { _asset.Enable(); }
  void Disable() { _asset.Disable(); }

 private:
  engine::InputActionAsset _asset;
  TouchActions _touch;
  KeyboardActions _keyboard;
};

struct TouchControlsView {
  // Null unless the input provider's group exists.
  static shell::TouchControls* TouchControls();

  // Pixels from the bottom left. Throws without the input provider's group.
  static engine::Vec2 PointerPosition();
};

// These three are made before the frame's systems run, and live until the input provider's group does.
struct ScreenPressDownSignal {
  engine::Vec2 Position{0};
};

struct ScreenPressUpSignal {
  engine::Vec2 Position{0};
};

struct KeyboardMovePressDownSignal {
  engine::Vec2 Direction{0};
};

// The controls are enabled from here on, and end with the group.
class InputSystemsProvider final : public engine::Asset, public frame::ISystemsProvider {
 public:
  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override;
};

}  // namespace shell
