// The two screens round an ad: the countdown before an interstitial, and the wait for a reward that is late.
// Both animate in real time, since the game may be paused.
#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/content/asset.h"
#include "engine/core/event.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace monetization {

// A countdown that is given a completion ends with one expiry or one cancel.
class IAdCountdown {
 public:
  virtual ~IAdCountdown() = default;

  virtual void DoCountdown(float countdownDurationInSeconds, std::function<void()> onComplete) = 0;
  virtual bool IsCountdownActive() const = 0;
  virtual void CancelCountdown() = 0;

  engine::Event<> OnCountdownStart;
  engine::Event<> OnCountdownExpire;  // after the completion
  engine::Event<> OnCountdownCancel;
};

class ASOAdCountdown : public engine::Asset, public IAdCountdown {};

class AMBAdCountdown : public engine::Component, public IAdCountdown {
 protected:
  void InvokeCountdownStartEvent() const { OnCountdownStart.Invoke(); }
  void InvokeCountdownEndEvent() const { OnCountdownExpire.Invoke(); }
  void InvokeCountdownCancelEvent() const { OnCountdownCancel.Invoke(); }
};

// Counts game time, and stays active until its panel has shrunk away.
class AdCountdownUI final : public AMBAdCountdown {
 public:
  static constexpr float CountdownAppearAnimationDuration = 0.4F;
  static constexpr float CountdownTickScaleEffectDuration = 0.25F;
  static inline const engine::Vec3 CountdownTickScaleEffectPower{0.2F, 0.2F, 0};

  engine::Ref<engine::SceneObject> countdownPanel;
  engine::Ref<engine::Text> countdownTimeText;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  // Cancels a countdown that is under way.
  void DoCountdown(float countdownDurationInSeconds, std::function<void()> onComplete) override;
  bool IsCountdownActive() const override { return _isActive; }
  void CancelCountdown() override;
  bool IsTimerRunning() const { return _remainingCountdownTime >= engine::kEpsilon; }

 protected:
  void OnCreate() override;

 private:
  engine::Routine RunCountdown();
  void UpdateText();

  float _remainingCountdownTime = 0;
  int _currentTimeInSeconds = 0;  // the number on display; -1 after a countdown
  std::function<void()> _timeExpireAction;
  engine::RoutineHandle _countdown;
  bool _isActive = false;
};

// Keeps the pointer and the keys from the game while it waits, since any tap would resume time.
class WaitingForRewardedUI final : public engine::Component {
 public:
  static constexpr float AppearAnimationDuration = 0.4F;

  engine::Ref<engine::SceneObject> waitingScreenPanel;
  engine::Ref<engine::Animator> animator;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  void WaitForRewarded(float timeoutInSeconds);  // of real time
  void CancelWaitingForRewarded();
  bool IsCountdownRunning() const { return _remainingCountdownTime >= engine::kEpsilon; }
  // Also while the panel shrinks before a timeout.
  bool IsWaiting() const { return _isWaiting; }

  engine::Event<> OnWaitingTimeout;
  engine::Event<> OnWaitingCanceled;  // raised even if it was not waiting

 protected:
  void OnCreate() override;

 private:
  engine::Routine RunWait();
  engine::Tween Hide();
  void EndWait();

  float _remainingCountdownTime = 0;
  engine::RoutineHandle _wait;
  bool _isWaiting = false;
  engine::Subscription _inputCapture;
};

}  // namespace monetization
