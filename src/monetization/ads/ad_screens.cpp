/*
 * Shows two panels by scaling them up and down, and runs a routine for each that counts its time
 * frame by frame. Starting either one again replaces the run under way. The ad countdown ends by
 * calling its completion and raising the expiry event, or by a cancel that drops the completion.
 * The waiting screen captures input when it starts, gives it back in EndWait, and reports a
 * timeout or a cancel.
 */
#include "monetization/ads/ad_screens.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"

namespace monetization {
namespace {

using Panel = engine::Ref<engine::SceneObject>;

constexpr int kNoNumber = -1;

void HideAtOnce(Panel panel) {
  panel->SetLocalScale(engine::kHiddenScale);
  panel->SetActive(false);
}

engine::Tween ScalePanel(Panel panel, engine::Vec3 scale, float seconds) {
  return engine::TweenScale(panel, scale, seconds).SetEase(engine::Ease::InOutSine).SetUnscaled();
}

void Grow(Panel panel, float seconds) {
  // The scale is reset first, so the panel grows from its hidden size wherever an earlier
  // animation left it.
  panel->SetLocalScale(engine::kHiddenScale);
  panel->SetActive(true);
  ScalePanel(panel, engine::kOne, seconds);
}

engine::Tween Shrink(Panel panel, float seconds) {
  // The panel is deactivated by the completion of the tween, so it remains active while it
  // shrinks.
  return ScalePanel(panel, engine::kHiddenScale, seconds).OnComplete([panel] { panel->SetActive(false); });
}

}  // namespace

void AdCountdownUI::Describe(engine::Fields& fields) {
  fields("countdownPanel", countdownPanel);
  fields("countdownTimeText", countdownTimeText);
}

void AdCountdownUI::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(countdownPanel, *this, "countdownPanel");
  check.ExpectSet(countdownTimeText, *this, "countdownTimeText");
}

void AdCountdownUI::OnCreate() { HideAtOnce(countdownPanel); }

void AdCountdownUI::DoCountdown(float countdownDurationInSeconds, std::function<void()> onComplete) {
  // This comes before the new values are stored, because it clears the time and the completion.
  // The replaced countdown raises its cancel event.
  CancelCountdown();
  _remainingCountdownTime = countdownDurationInSeconds;
  _timeExpireAction = std::move(onComplete);
  _isActive = true;
  // A cancel leaves a shrinking tween that deactivates the panel when it completes. Completing it
  // now, before the panel is activated again, keeps it from hiding the new countdown.
  engine::CompleteTweens(countdownPanel);
  Grow(countdownPanel, CountdownAppearAnimationDuration);
  _countdown = engine::StartRoutine(*this, RunCountdown());
}

void AdCountdownUI::CancelCountdown() {
  // The flag is cleared at once, so a second cancel does nothing, and a listener to the cancel
  // event already finds the countdown inactive.
  if (!std::exchange(_isActive, false)) return;
  _countdown.Stop();
  _timeExpireAction = nullptr;
  _remainingCountdownTime = 0;
  _currentTimeInSeconds = kNoNumber;
  engine::CompleteTweens(countdownPanel);
  Shrink(countdownPanel, CountdownAppearAnimationDuration);
  InvokeCountdownCancelEvent();
}

engine::Routine AdCountdownUI::RunCountdown() {
  InvokeCountdownStartEvent();
  while (IsTimerRunning()) {
    _remainingCountdownTime -= engine::Time().DeltaTime();
    UpdateText();
    co_await engine::NextFrame{};
  }
  engine::CompleteTweens(countdownPanel);
  // The countdown can still be cancelled during this wait, and its completion is then not called.
  co_await Shrink(countdownPanel, CountdownAppearAnimationDuration);

  // Idle before the action runs, which may end in another request.
  _currentTimeInSeconds = kNoNumber;
  _isActive = false;
  // The completion is moved into a local, so it can start another countdown that stores its own
  // without replacing the function being run. As the flag is already cleared, that new request
  // raises no cancel event.
  const std::function<void()> action = std::exchange(_timeExpireAction, nullptr);
  // Without a completion, the expiry event is not raised either.
  if (!action) co_return;
  engine::Guarded(this, action);
  InvokeCountdownEndEvent();
}

void AdCountdownUI::UpdateText() {
  // Rounding up shows 3 for 2.3 seconds left, and 0 only when the time has run out.
  const auto seconds = static_cast<int>(std::ceil(_remainingCountdownTime));
  // Called every frame, but the text and its punch change only when the whole number does.
  if (std::exchange(_currentTimeInSeconds, seconds) == seconds) return;
  countdownTimeText->SetText(std::to_string(seconds));
  engine::TweenPunchScale(countdownTimeText->Owner(), CountdownTickScaleEffectPower, CountdownTickScaleEffectDuration,
                          0, 0)
      .SetUnscaled();
}

void WaitingForRewardedUI::Describe(engine::Fields& fields) {
  fields("waitingScreenPanel", waitingScreenPanel);
  fields("animator", animator);
}

void WaitingForRewardedUI::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(waitingScreenPanel, *this, "waitingScreenPanel");
  check.ExpectSet(animator, *this, "animator");
}

void WaitingForRewardedUI::OnCreate() { HideAtOnce(waitingScreenPanel); }

void WaitingForRewardedUI::WaitForRewarded(float timeoutInSeconds) {
  // A wait that is replaced ends silently, with neither a timeout nor a cancel event.
  _wait.Stop();
  _remainingCountdownTime = timeoutInSeconds;
  _isWaiting = true;
  _inputCapture = engine::Input().CaptureForInterface();
  animator->SetEnabled(true);
  // A shrink left over from an earlier wait would work against the growth that starts next.
  engine::KillTweens(waitingScreenPanel);
  Grow(waitingScreenPanel, AppearAnimationDuration);
  _wait = engine::StartRoutine(*this, RunWait());
}

void WaitingForRewardedUI::CancelWaitingForRewarded() {
  if (_isWaiting) {
    _wait.Stop();
    // A cancel returns the input at once, while the panel is still shrinking. After a timeout it
    // is returned only when the panel is gone.
    EndWait();
    Hide();
  }
  OnWaitingCanceled.Invoke();
}

engine::Routine WaitingForRewardedUI::RunWait() {
  while (IsCountdownRunning()) {
    _remainingCountdownTime -= engine::Time().UnscaledDeltaTime();
    co_await engine::NextFrame{};
  }
  // A cancel during the shrink stops this routine, so the timeout is not reported as well.
  // Listeners to the timeout find the wait already ended.
  co_await Hide();
  EndWait();
  OnWaitingTimeout.Invoke();
}

engine::Tween WaitingForRewardedUI::Hide() {
  animator->SetEnabled(false);
  engine::KillTweens(waitingScreenPanel);
  return Shrink(waitingScreenPanel, AppearAnimationDuration);
}

void WaitingForRewardedUI::EndWait() {
  _remainingCountdownTime = 0;
  _isWaiting = false;
  _inputCapture.Cancel();
}

}  // namespace monetization
