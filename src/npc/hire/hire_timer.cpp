/*
 * Shows and fills the countdown markers of hired carriers. Rest signals switch the markers of a
 * kind on or off, while a second system copies the carrier's remaining time into the texts of the
 * same kind on each run.
 */
#include "npc/hire/hire_timer.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/localization/localization.h"

namespace npc {

void TimerNotificationTextComponent::Describe(engine::Fields& fields) {
  fields("timerNotificationText", timerNotificationText);
}

void TimerNotificationTextComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(timerNotificationText, *this, "timerNotificationText");
}

void TimerNotificationTextComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(TimerNotificationText{*this});
  _localizedMinuteText = engine::Translate(MinuteText);
}

void TimerNotificationTextComponent::SetTimer(int remainingTimeInSeconds) {
  // The caller passes whole seconds on every run, so this skips formatting and setting the text
  // until the number changes.
  if (remainingTimeInSeconds == _currentTime) return;
  timerNotificationText->SetText(GetTimerText(remainingTimeInSeconds) + "\n" + _localizedMinuteText);
  _currentTime = remainingTimeInSeconds;
}

std::string TimerNotificationTextComponent::GetTimerText(int timeInSeconds) {
  // Minutes are not carried into hours: 3600 seconds gives 60:00.
  return fmt::format("{}:{:02}", timeInSeconds / 60, timeInSeconds % 60);
}

void CarrierHireTimerNotificationToggle::Run() {
  // Hiding comes second, so if a kind has both signals in one run, its marker ends up hidden.
  ShowHireTimer();
  HideHireTimer();
}

void CarrierHireTimerNotificationToggle::ShowHireTimer() const {
  for (auto [request, signal] : _endRestSignal) ToggleTimersOf(signal.CarrierType, true);
}

void CarrierHireTimerNotificationToggle::HideHireTimer() const {
  for (auto [carrier, signal] : _startRestSignal) ToggleTimersOf(signal.CarrierType, false);
}

void CarrierHireTimerNotificationToggle::ToggleTimersOf(frame::CarrierType kind, bool isActive) const {
  for (auto [carrier, markers, own] : _notifications) {
    if (own.Type == kind) markers.ToggleAll(game::NotificationType::HireTimer, isActive);
  }
}

void CarrierHireTimerProcessing::Run() {
  for (auto [carrier, timer, kind] : _carrier) {
    for (auto [entity, markers, text, textKind] : _timer) {
      // Rounding up keeps the last moment visible: 0.4 seconds left shows 0:01, and 0:00 appears
      // only when no time remains.
      if (textKind.Type == kind.Type) text.View->SetTimer(static_cast<int>(std::ceil(timer.RemainingTime)));
    }
  }
}

}  // namespace npc
