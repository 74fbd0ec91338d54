/*
 * Runs the automatic press as a chain of systems that share components on the button's entity. The
 * first sets a countdown when hiring is overdue, the second counts it down and plays the press,
 * the third adds a pulse near the end, and the last takes both away. The press ends in an ordinary
 * click, so the last system treats it just like a tap by the player.
 */
#include "npc/hire/auto_press.h"

#include "engine/ui/pointer.h"

namespace npc {
namespace {

constexpr float kHoldSeconds = 0.2F;
constexpr float kPulseStartScale = 0.01F;

}  // namespace

bool AutoPressSystem::HireScreenIsOpened() const {
  for (auto [entity, screen] : _hireScreen) {
    if (screen.Active) return true;
  }
  return false;
}

void StartRehireScreenAutoPressTimer::Run() {
  if (_unlockedCarriers.IsEmpty() || !IsHiringOverdue()) return;
  for (auto [entity, button] : _buttonWithDisabledTimer) {
    if (!button.View->button->Owner().IsActive()) continue;
    // The dismissal mark picks the duration, so it must be read here, before the loop below
    // removes it.
    const int seconds = HireScreenWasClosedWithoutHire()
                            ? _config->timeUntilHireScreenOpenAfterForceCloseAutoPressInSeconds
                            : _config->timeUntilHireScreenOpenAutoPressInSeconds;
    entity.Set(TimerBasedButtonAutoPress{static_cast<float>(seconds),
                                         static_cast<float>(_config->startAutoPressForeshadowAnimationIn)});
    // The mark is spent on this one countdown; the next uses the ordinary time unless the screen
    // is dismissed again.
    for (const ecs::Entity screen : _dismissedScreens.Entities()) screen.Remove<ClosedScreenWithoutHireTag>();
  }
}

void RehireScreenButtonAutoPressTimerProcessing::Run() {
  if (_buttonWithTimer.IsEmpty() || SomeScreenIsOpen()) return;
  for (auto [entity, button, timer] : _buttonWithTimer) {
    if (!frame::CountDown(timer.RemainingTime, _time->DeltaTime)) continue;
    _coroutineRunner->RunCoroutine(ClickButton(button.View->button));
    // Without the timer the entity leaves this filter, so the same countdown can't start a second
    // press while the first is still being held.
    entity.Remove<TimerBasedButtonAutoPress>();
  }
}

bool RehireScreenButtonAutoPressTimerProcessing::SomeScreenIsOpen() const {
  for (auto [entity, screen] : _screens) {
    if (screen.Layer > 0 && screen.Active) return true;
  }
  return false;
}

// The button is taken by value because the routine resumes after its caller has returned, when a
// reference to the caller's argument could dangle.
engine::Routine RehireScreenButtonAutoPressTimerProcessing::ClickButton(engine::Ref<engine::Button> button) {
  engine::SendPointerEvent(button->Owner(), engine::PointerMessage::Enter);
  engine::SendPointerEvent(button->Owner(), engine::PointerMessage::Down);
  co_await engine::WaitSeconds{kHoldSeconds};
  engine::SendPointerEvent(button->Owner(), engine::PointerMessage::Up);
  engine::SendPointerEvent(button->Owner(), engine::PointerMessage::Click);
}

void RehireScreenAutoPressForeshadowAnimationProcessing::Run() {
  for (auto [entity, button, timer] : _buttonWithTimer) {
    // With a start value of 5, the pulse begins once 5 seconds or fewer remain. The filter leaves
    // out entities that already pulse, so it is not restarted on each run.
    if (timer.RemainingTime > timer.StartForeshadowAnimationIn) continue;
    entity.Set(AutoPressForeshadowAnimation{StartPulse(entity, *button.View->button->Owner().Parent())});
  }
}

engine::Tween RehireScreenAutoPressForeshadowAnimationProcessing::StartPulse(ecs::Entity buttonEntity,
                                                                             engine::SceneObject& target) const {
  engine::CompleteTweens(target);
  const engine::Tween pulse = engine::TweenScaleFrom(target, engine::Vec3(kPulseStartScale), engine::kOne,
                                                     _config->startForeshadowAnimationDuration)
                                  .SetEase(_config->autoPressForeshadowAnimationCurve)
                                  .SetLoops(engine::Tween::kEndless);
  // The speed goes from 1 to the configured limit as time runs out: with a start value of 5 and a
  // limit of 3, it is 1 at 5 seconds, 2 at 2.5 and 3 at 0. Once the timer is gone the last speed
  // stays; a start value of 0 or less returns early, before the division.
  return pulse.OnUpdate([pulse, buttonEntity, fastest = _config->maxForeshadowTimescale] {
    const auto* timer = buttonEntity.Find<TimerBasedButtonAutoPress>();
    if (timer == nullptr || timer->StartForeshadowAnimationIn <= 0) return;
    pulse.SetTimeScale(
        engine::Lerp(fastest, 1, engine::Clamp01(timer->RemainingTime / timer->StartForeshadowAnimationIn)));
  });
}

void StopRehireScreenButtonAutoPressTimer::Run() {
  for (auto [entity, button] : _buttons) {
    if (entity.Has<mechanic::ButtonClickSignal>() || !IsHiringOverdue())
      StopAutoPressTimer(entity, *button.View->button);
  }
}

void StopRehireScreenButtonAutoPressTimer::StopAutoPressTimer(ecs::Entity buttonEntity, const engine::Button& button) {
  buttonEntity.Remove<TimerBasedButtonAutoPress>();
  // A button that has not begun to pulse keeps its parent's scale and tweens untouched.
  if (!buttonEntity.Has<AutoPressForeshadowAnimation>()) return;
  engine::SceneObject& target = *button.Owner().Parent();
  engine::CompleteTweens(target);
  // The scale is written outright, so the parent ends at full size whatever point the pulse had
  // reached.
  target.SetLocalScale(engine::kOne);
  buttonEntity.Remove<AutoPressForeshadowAnimation>();
}

}  // namespace npc
