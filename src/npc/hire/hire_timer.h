// The marker over a working carrier that counts down what is left of its hire.
#pragma once

#include <string>
#include <string_view>

#include "game/hud/notifications.h"
#include "npc/carriers/carrier.h"

namespace npc {

// The label of one countdown marker. The text reference must be set in content, since SetTimer
// uses it without a null check.
class TimerNotificationTextComponent final : public frame::ViewComponent {
 public:
  static constexpr std::string_view MinuteText = CarrierRestComponent::MinuteText;

  engine::Ref<engine::Text> timerNotificationText;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  void SetTimer(int remainingTimeInSeconds);
  static std::string GetTimerText(int timeInSeconds);  // 125 is 2:05

 private:
  // It starts at 0, so a first call with 0 leaves the label as it is.
  int _currentTime = 0;  // seconds last written
  // Filled once in EntityInit, which must therefore run before SetTimer; later updates reuse it
  // without translating again.
  std::string _localizedMinuteText;
};

struct TimerNotificationText {
  engine::Ref<TimerNotificationTextComponent> View;
};

// Acts on signals alone: EndRestSignal shows the markers of its kind and StartRestSignal hides
// them.
class CarrierHireTimerNotificationToggle final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  void ShowHireTimer() const;
  void HideHireTimer() const;
  void ToggleTimersOf(frame::CarrierType kind, bool isActive) const;

  ecs::Filter<StartRestSignal> _startRestSignal{this};
  ecs::Filter<EndRestSignal> _endRestSignal{this};
  ecs::Filter<game::Notifications, CarrierTypeComponent> _notifications{this};
};

// Joins carriers and texts by kind, not by entity, so a text may sit on another entity than the
// carrier it counts for.
class CarrierHireTimerProcessing final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, CarrierActivityTimer, CarrierTypeComponent> _carrier{this};
  ecs::Filter<game::Notifications, TimerNotificationText, CarrierTypeComponent> _timer{this};
};

}  // namespace npc
