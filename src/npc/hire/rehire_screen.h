// The rehire screen, from which carriers are hired without walking to their camps, and the button that opens it.
#pragma once

#include "engine/ui/button.h"
#include "game/hud/screen_helpers.h"
#include "mechanic/upgrades/screen_closing.h"
#include "mechanic/zones/zone.h"
#include "npc/carriers/carrier.h"
#include "shell/states/game_state.h"
#include "shell/ui/screens.h"

namespace npc {

using WorkingCarriers = ecs::Filter<mechanic::CarrierTag>::Without<mechanic::IsRestingTag>;

// The button's parent is what pulses before an automatic press, so it should hold nothing else.
class OpenRehireScreenButtonComponent final : public shell::AUIEntity {
 public:
  static constexpr float APPEAR_ANIMATION_DURATION = 0.5F;  // seconds

  engine::Ref<engine::Button> button;  // the button of its own object if not set

  void Describe(engine::Fields& fields) override;
  void Init(ecs::World& world, ecs::Entity screen) override;

  void InitButton() const;
  void ToggleButton(bool isActive);
  void Click() const;

 private:
  ecs::Entity _entity;
  bool _isActive = false;
};

// On the play screen's entity.
struct OpenRehireScreenButton {
  engine::Ref<OpenRehireScreenButtonComponent> View;
};

struct OpenRehireScreenSignal {};  // a request; it is dropped outside play

// Both on the rehire screen's entity.
struct RehireScreenTag {};
struct ClosedScreenWithoutHireTag {};  // until the next countdown to an automatic press starts

class RehireScreenTagComponent final : public shell::AUIEntity {
 public:
  void Init(ecs::World& /*world*/, ecs::Entity screen) override { screen.Get<RehireScreenTag>(); }
};

class ClosedHireScreenWithoutHire final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<RehireScreenTag, mechanic::CloseScreenSignal> _closedRehireScreen{this};
  WorkingCarriers _workingCarriers{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

// The button shows while somebody on the screen can be hired. The building's helper has no row there.
class RehireScreenOpenButtonVisibilityProcessing final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, CarrierTypeComponent, mechanic::IsRestingTag>::Without<mechanic::LockedTag>
      _carriers{this};
  ecs::Filter<OpenRehireScreenButton> _button{this};
};

class ClickOpenRehireScreenButton final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<OpenRehireScreenButton, mechanic::ButtonClickSignal> _clickedButton{this};
};

class OpenRehireScreen final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<OpenRehireScreenSignal> _signal{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

// Makes the screen grow out of its button.
class OpenRehireScreenUpdatePivot final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  engine::Vec2 ButtonPivot() const;

  ecs::Filter<game::ScreenPivotSetter, shell::ScreenUpdateTag> _signal{this};
  ecs::Filter<OpenRehireScreenButton> _button{this};
};

}  // namespace npc
