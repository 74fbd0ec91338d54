// While every carrier rests, the button of the rehire screen counts down, pulses ever faster, and then taps itself.
#pragma once

#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "frame/coroutine_runner.h"
#include "frame/time_service.h"
#include "npc/hire/rehire_screen.h"

namespace npc {

// Both on the entity that has the OpenRehireScreenButton.
struct TimerBasedButtonAutoPress {
  float RemainingTime = 0;               // seconds until the tap
  float StartForeshadowAnimationIn = 0;  // seconds before the tap at which the pulse starts
};
struct AutoPressForeshadowAnimation {
  engine::Tween Tween;
};

// The countdown runs only while the screen would be of use.
class AutoPressSystem : public ecs::RunSystem {
 public:
  bool HireScreenIsOpened() const;

 protected:
  bool IsHiringOverdue() const { return !_gameplay.IsEmpty() && _workingCarriers.IsEmpty() && !HireScreenIsOpened(); }

 private:
  WorkingCarriers _workingCarriers{this};
  ecs::Filter<shell::UIScreen, RehireScreenTag> _hireScreen{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

class StartRehireScreenAutoPressTimer final : public AutoPressSystem {
 public:
  explicit StartRehireScreenAutoPressTimer(engine::Ref<game::GameConfig> config) : _config(config) {}
  void Run() override;

  // The next countdown is then the longer one.
  bool HireScreenWasClosedWithoutHire() const { return !_dismissedScreens.IsEmpty(); }

 private:
  engine::Ref<game::GameConfig> _config;
  ecs::Filter<OpenRehireScreenButton>::Without<TimerBasedButtonAutoPress> _buttonWithDisabledTimer{this};
  ecs::Filter<mechanic::CarrierTag>::Without<mechanic::LockedTag> _unlockedCarriers{this};
  ecs::Filter<RehireScreenTag, ClosedScreenWithoutHireTag> _dismissedScreens{this};
};

class RehireScreenButtonAutoPressTimerProcessing final : public ecs::RunSystem {
 public:
  void Run() override;

  bool SomeScreenIsOpen() const;  // above the main layer; it holds the countdown
  static engine::Routine ClickButton(engine::Ref<engine::Button> button);

 private:
  ecs::Filter<OpenRehireScreenButton, TimerBasedButtonAutoPress> _buttonWithTimer{this};
  ecs::Filter<shell::UIScreen> _screens{this};
  ecs::Service<frame::TimeService> _time{this};
  ecs::Service<frame::ICoroutineRunner> _coroutineRunner{this};
};

class RehireScreenAutoPressForeshadowAnimationProcessing final : public ecs::RunSystem {
 public:
  explicit RehireScreenAutoPressForeshadowAnimationProcessing(engine::Ref<game::GameConfig> config) : _config(config) {}
  void Run() override;

 private:
  engine::Tween StartPulse(ecs::Entity buttonEntity, engine::SceneObject& target) const;

  engine::Ref<game::GameConfig> _config;
  ecs::Filter<OpenRehireScreenButton, TimerBasedButtonAutoPress>::Without<AutoPressForeshadowAnimation>
      _buttonWithTimer{this};
};

// It also ends a pulse that has outlived its countdown.
class StopRehireScreenButtonAutoPressTimer final : public AutoPressSystem {
 public:
  void Run() override;

  static void StopAutoPressTimer(ecs::Entity buttonEntity, const engine::Button& button);

 private:
  ecs::Filter<OpenRehireScreenButton> _buttons{this};
};

}  // namespace npc
