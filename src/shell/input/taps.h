// Taps as entities: the primary button anywhere on the screen, and presses on one object of the interface.
#pragma once

#include <memory>

#include "engine/ui/pointer.h"
#include "frame/view.h"

namespace shell {

// These two live until the tap tracker runs again. A press on a button counts like any other.
struct OnScreenTapDown {};
struct OnScreenTapUp {};

// Exists for as long as the button is held.
struct OnScreenHold {};

// On a listener's entity, until the end of the list.
struct PointerDown {};
struct PointerClick {};
struct PointerUp {};

class TapTrackerSystem final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<OnScreenTapUp> _up{this};
  ecs::Filter<OnScreenTapDown> _down{this};
  ecs::Filter<OnScreenHold> _hold{this};
};

class UPointerListener final : public frame::EntityListener, public engine::IPointerDownHandler {
 public:
  void OnPointerDown(const engine::PointerEvent& event) override;
};

// The tap tracker, in a group named after the asset.
class UserInputSystems final : public engine::Asset, public frame::ISystemsProvider {
 public:
  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override;
};

}  // namespace shell
