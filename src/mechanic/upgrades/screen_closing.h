// Closing a screen that stands over the game, and handing the joystick back when the last one goes.
#pragma once

#include "engine/ui/button.h"
#include "shell/input/joystick.h"
#include "shell/ui/screens.h"

namespace mechanic {

// On the entity of the tapped button, or of the screen for its close button.
struct ButtonClickSignal {};

struct CloseScreenButtonTag {};  // on a screen that a tap can close
struct CloseScreenSignal {};
struct ShopIsOpenedTag {};  // on an entity of its own, from the opening of a store until any screen closes

// A request. Of several in a pass, the last decides.
struct ToggleJoystickSignal {
  bool IsEnabled = false;
};

class CloseScreenButtonComponent final : public shell::AUIEntity {
 public:
  engine::Ref<engine::Button> button;  // the button of its own object if not set

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void Init(ecs::World& world, ecs::Entity screen) override;
  void Click() const;

 private:
  ecs::Entity _entity;
};

// On the area outside a screen's panel.
class CloseScreenOutsideScreenComponent final : public shell::AUIEntity, public engine::IPointerDownHandler {
 public:
  void Init(ecs::World& world, ecs::Entity screen) override;
  void OnPointerDown(const engine::PointerEvent& event) override;

 private:
  ecs::Entity _entity;
};

class ClickCloseUpgradeScreenButton final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<CloseScreenButtonTag, shell::UIScreen, ButtonClickSignal> _tapped{this};
};

class CloseUIScreen final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  int CountActiveOverlays() const;

  ecs::Filter<shell::UIScreen, CloseScreenSignal> _closing{this};
  ecs::Filter<shell::UIScreen> _screens{this};
  ecs::Filter<ShopIsOpenedTag> _openShops{this};
};

class ToggleJoystick final : public ecs::RunSystem {
 public:
  explicit ToggleJoystick(engine::Ref<shell::JoystickConfig> config) : _config(config) {}

  void Run() override;

 private:
  engine::Ref<shell::JoystickConfig> _config;
  ecs::Filter<ToggleJoystickSignal> _requests{this};
};

}  // namespace mechanic
