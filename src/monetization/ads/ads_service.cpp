#include "monetization/ads/ads_service.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "monetization/ads/ad_screens.h"
#include "shell/levels/spawn_lock.h"

namespace monetization {
namespace {

constexpr const char* kStarted = "start";
constexpr const char* kWatched = "watched";

// Both write a fixed scale and keep no count, so one unpause ends any number of pauses.
void PauseGame() { engine::Time().SetScale(0); }
void UnpauseGame() { engine::Time().SetScale(1); }
void LockLevelLoading() { shell::LevelSpawnerControl::LockLevelSpawn(); }
void UnlockLevelLoading() { shell::LevelSpawnerControl::UnlockLevelSpawn(); }

// Takes a copy, since a completion may make the next request. One that throws must not leave the game paused.
template <class... Args>
void Complete(std::function<void(Args...)> completion, Args... args) {
  if (completion) engine::Guarded(nullptr, [&] { completion(args...); });
}

// The suffix is added to whichever placement is used. With the default suffix, an interstitial for
// "level_finish" that names no rewarded placement is shown as "level_finish_i"; one that names
// "get_gold_store" becomes "get_gold_store_i".
std::string StandInPlacement(const std::string& given, const std::string& fallback, const std::string& suffix) {
  return (given.empty() ? fallback : given) + suffix;
}

}  // namespace

UAds::UAds(IAdsProvider& adsProvider, std::shared_ptr<IAnalyticsProvider> analyticsProvider, UAdsConfig uAdsConfig,
           std::unique_ptr<INoAdsStateHolder> noAdsStateHolder, IAdCountdown* interstitialAdCountdown,
           WaitingForRewardedUI* waitingForRewardedScreen)
    : _analyticsProvider(std::move(analyticsProvider)),
      _interstitialAdCountdown(dynamic_cast<engine::Object*>(interstitialAdCountdown)),
      _noAdsStateHolder(std::move(noAdsStateHolder)),
      _waitingForRewardedScreen(waitingForRewardedScreen),
      _adsProvider(adsProvider),
      _uAdsConfig(std::move(uAdsConfig)) {
  // The wiring reads the configuration and the screen and countdown members, so it has to follow
  // their initialisation. Since the choices are made once here, a handler does not check them
  // again.
  WireProvider();
  WireCountdown();
  WireRewardedEnd();
}

void UAds::WireProvider() {
  _adsProvider->OnShowInterstitial.Subscribe(*this, [this](bool shown) { OnShowInterstitialFromProvider(shown); });
  _adsProvider->OnShowRewarded.Subscribe(*this, [this](bool hasReward) { OnShowRewardedFromProvider(hasReward); });
  _adsProvider->OnAdRevenuePaid.Subscribe(*this,
                                          [this](const sdk::Fields& paid) { OnAdRevenuePaidFromProvider(paid); });
  _adsProvider->OnBannerLoad.Subscribe(*this, [this] { OnBannerLoad(); });
  _adsProvider->OnBannerClick.Subscribe(*this, [this] { OnBannerClickFromProvider(); });
}

// Level loading is locked while a countdown runs, and both ways for it to end must unlock it. If a
// countdown is configured but not found, the error is logged and interstitials open without one.
void UAds::WireCountdown() {
  if (IAdCountdown* countdown = Countdown()) {
    countdown->OnCountdownStart.Subscribe(*this, LockLevelLoading);
    countdown->OnCountdownExpire.Subscribe(*this, UnlockLevelLoading);
    countdown->OnCountdownCancel.Subscribe(*this, UnlockLevelLoading);
  } else if (IsInterstitialAdCountdownRequired()) {
    engine::LogError("A countdown before interstitials is configured, but \"{}\" has none", ResourcesSubforlder);
  }
}

void UAds::WireRewardedEnd() {
  engine::Event<>& closed = _adsProvider->OnCloseRewarded;
  if (!_waitingForRewardedScreen || !WaitingForRewardedFeatureEnabled()) {
    // Without a waiting screen the close is the end of the ad, so time resumes there.
    if (_uAdsConfig.UAdsPausesGameDuringAds) closed.Subscribe(*this, UnpauseGame);
    return;
  }

  WaitingForRewardedUI& screen = *_waitingForRewardedScreen;
  closed.Subscribe(*this, [this] { WaitForRewarded(); });
  // A result of either value ends the wait. The timeout goes the other way: it feeds a false
  // result into the same path that the provider's results take.
  OnShowRewarded.Subscribe(screen, [&screen](bool /*hasReward*/) { screen.CancelWaitingForRewarded(); });
  screen.OnWaitingTimeout.Subscribe(*this, [this] { OnShowRewardedFromProvider(false, true); });
  // If the wait is to be paused too, the close must not restart time; that is left to the end of
  // the wait, by timeout or by cancel. Otherwise time resumes at the close and the screen waits
  // over a running game.
  if (_uAdsConfig.PauseGameDuringWait && _uAdsConfig.UAdsPausesGameDuringAds) {
    screen.OnWaitingTimeout.Subscribe(*this, UnpauseGame);
    screen.OnWaitingCanceled.Subscribe(*this, UnpauseGame);
  } else {
    closed.Subscribe(*this, UnpauseGame);
  }
}

// Tests the configuration first, so a countdown that lies in the folder stays unused unless the
// configuration wants it.
IAdCountdown* UAds::Countdown() const {
  return IsInterstitialAdCountdownRequired() ? _interstitialAdCountdown.As<IAdCountdown>() : nullptr;
}

NoAdsAdUnitBehaviour UAds::WithNoAds(NoAdsAdUnitBehaviour configured) const {
  return NoAdsEnabled() ? configured : NoAdsAdUnitBehaviour::ShowAdAsUsual;
}

bool UAds::MayShowBanner(BannerBehaviour configured) const {
  return !NoAdsEnabled() || configured == BannerBehaviour::Enabled;
}

bool UAds::MayStandIn(bool isAvailable) const {
  return isAvailable && _uAdsConfig.UseRewardedAndInterstitialAdsInterchangeably;
}

void UAds::SetNoAds(bool noAdsEnabled) {
  const NoAdsBehaviourConfig& behaviour = _uAdsConfig.NoAdsBehaviourConfig;
  // Hiding always gets through SetBanner and SetMREC, whatever the no-ads state. Switching no-ads
  // off does not bring a banner back; that takes a new request to show it.
  if (noAdsEnabled && behaviour.Banner == BannerBehaviour::Disabled) SetBanner(false);
  if (noAdsEnabled && behaviour.MREC == BannerBehaviour::Disabled) SetMREC(false);
  _noAdsStateHolder->SetNoAds(noAdsEnabled, true);
}

void UAds::SetBanner(bool bannerEnabled) {
  if (!bannerEnabled || MayShowBanner(_uAdsConfig.NoAdsBehaviourConfig.Banner)) _adsProvider->SetBanner(bannerEnabled);
}

void UAds::SetMREC(bool mrecadsEnabled) {
  if (!mrecadsEnabled || MayShowBanner(_uAdsConfig.NoAdsBehaviourConfig.MREC)) _adsProvider->SetMRECAds(mrecadsEnabled);
}

void UAds::ShowInterstitial(const std::string& interstitialPlacement, std::function<void()> onComplete,
                            const std::string& rewardedPlacement, bool insteadOfRewarded) {
  if (!InterstitialAvailableCheck(interstitialPlacement)) {
    // The flag limits the exchange to one step. Without it, two kinds that are both unavailable by
    // the time they are checked could hand the request back and forth.
    if (insteadOfRewarded || !MayStandIn(RewardedAvailable())) return;
    const std::string placement = StandInPlacement(rewardedPlacement, interstitialPlacement,
                                                   _uAdsConfig.DefaultPlacements.InsteadOfInterstitialSuffix);
    const auto whateverTheResult = [onComplete](bool /*hasReward*/) { Complete(onComplete); };
    ShowRewarded(placement, whateverTheResult, interstitialPlacement, true);
    return;
  }

  const NoAdsAdUnitBehaviour behaviour = WithNoAds(_uAdsConfig.NoAdsBehaviourConfig.Interstitial);
  // With no-ads on, ExecuteAction completes here and leaves at the next line, while TotalSkip
  // leaves without completing. Neither pauses the game, reaches the provider or raises
  // OnShowInterstitial.
  if (behaviour == NoAdsAdUnitBehaviour::ExecuteAction) Complete(onComplete);
  if (behaviour != NoAdsAdUnitBehaviour::ShowAdAsUsual) return;

  // The countdown may run this after the call has returned, so it holds copies of the placement
  // and completion and a Ref to the service, not references to the arguments.
  const auto show = [self = engine::Ref<UAds>(this), interstitialPlacement, onComplete = std::move(onComplete)] {
    self->ShowInterstitialPlacement(interstitialPlacement, onComplete);
  };
  if (IAdCountdown* countdown = Countdown()) {
    countdown->DoCountdown(_uAdsConfig.CountdownBeforeInterstitialDurationSeconds, show);
  } else {
    show();
  }
}

void UAds::ShowRewarded(const std::string& rewardedPlacement, std::function<void(bool)> onComplete,
                        const std::string& interstitialPlacement, bool insteadOfInterstitial) {
  if (!RewardedAvailableCheck(rewardedPlacement)) {
    if (insteadOfInterstitial || !MayStandIn(InterstitialAvailable())) return;
    const std::string placement = StandInPlacement(interstitialPlacement, rewardedPlacement,
                                                   _uAdsConfig.DefaultPlacements.InsteadOfRewardedSuffix);
    // An interstitial reports no reward of its own, so its completion is passed on as a reward.
    const auto withReward = [onComplete] { Complete(onComplete, true); };
    ShowInterstitial(placement, withReward, rewardedPlacement, true);
    return;
  }

  const NoAdsAdUnitBehaviour behaviour = WithNoAds(_uAdsConfig.NoAdsBehaviourConfig.Rewarded);
  if (behaviour == NoAdsAdUnitBehaviour::ExecuteAction) Complete(onComplete, true);
  if (behaviour != NoAdsAdUnitBehaviour::ShowAdAsUsual) return;

  // The timeout of a wait for the previous ad's reward would otherwise be taken for this ad's result.
  if (_waitingForRewardedScreen && _waitingForRewardedScreen->IsWaiting()) {
    _waitingForRewardedScreen->CancelWaitingForRewarded();
  }
  // Has to come before the show: a provider such as FakeAdsProvider answers inside the call, and a
  // reset afterwards would wipe out that result.
  _rewardedResult = RewardedResult::Undecided;
  ShowRewardedPlacement(rewardedPlacement, std::move(onComplete));
  if (IAdCountdown* countdown = Countdown(); countdown && countdown->IsCountdownActive()) countdown->CancelCountdown();
}

bool UAds::InterstitialAvailableCheck(const std::string& placement) const {
  const bool available = InterstitialAvailable();
  if (_analyticsProvider) _analyticsProvider->OnInterstitialAdsAvailable(placement, available);
  return available;
}

bool UAds::RewardedAvailableCheck(const std::string& placement) const {
  const bool available = RewardedAvailable();
  if (_analyticsProvider) _analyticsProvider->OnRewardedAdsAvailable(placement, available);
  return available;
}

void UAds::ShowInterstitialPlacement(const std::string& placement, std::function<void()> onComplete) {
  // The provider's event brings back just a bool, so the placement and completion are kept here
  // for it. Storing and pausing both precede the provider call, because an answer inside that call
  // needs the stored values and unpauses; a pause after it would leave time stopped.
  _lastInterstitialPlacement = placement;
  _lastInterstitialAction = std::move(onComplete);
  if (_uAdsConfig.UAdsPausesGameDuringAds) PauseGame();
  if (_analyticsProvider) _analyticsProvider->OnInterstitialAdsStarted(placement, kStarted);
  _adsProvider->ShowInterstitial(placement);
}

void UAds::ShowRewardedPlacement(const std::string& placement, std::function<void(bool)> onComplete) {
  _lastRewardedPlacement = placement;
  _lastRewardedAction = std::move(onComplete);
  if (_uAdsConfig.UAdsPausesGameDuringAds) PauseGame();
  if (_analyticsProvider) _analyticsProvider->OnRewardedAdsStarted(placement, kStarted);
  _adsProvider->ShowRewarded(placement);
}

void UAds::OnShowInterstitialFromProvider(bool wasShown) {
  // The completion runs even if no ad appeared, so that the game can go on; just the watched
  // report depends on wasShown.
  Complete(_lastInterstitialAction);
  if (wasShown && _analyticsProvider) {
    _analyticsProvider->OnInterstitialAdsWatched(_lastInterstitialPlacement, kWatched);
  }
  OnShowInterstitial.Invoke();
  if (_uAdsConfig.UAdsPausesGameDuringAds) UnpauseGame();
}

void UAds::OnShowRewardedFromProvider(bool hasReward, bool isTimeout) {
  // Example with a wait of 3 seconds: the timeout turns Undecided into TimedOut and completes with
  // false. If the provider then reports true, this is a late reward, the state becomes Decided and
  // the completion runs again with true. A late false, or anything after Decided, is dropped.
  const bool isLateReward = _rewardedResult == RewardedResult::TimedOut && hasReward;
  if (_rewardedResult != RewardedResult::Undecided && !isLateReward) {
    engine::LogInfo("A rewarded result came after {} was decided, and is dropped (reward: {})", _lastRewardedPlacement,
                    hasReward);
    return;
  }
  // Set before the completion runs, since that may request the next rewarded ad and reset the
  // state to Undecided. Written afterwards, it would mark the new ad as already decided.
  _rewardedResult = isTimeout ? RewardedResult::TimedOut : RewardedResult::Decided;
  Complete(_lastRewardedAction, hasReward);
  if (hasReward && _analyticsProvider) _analyticsProvider->OnRewardedAdsWatched(_lastRewardedPlacement, kWatched);
  // Besides outside listeners, this reaches the waiting screen, which WireRewardedEnd subscribed
  // so that a result ends its wait.
  OnShowRewarded.Invoke(hasReward);
}

void UAds::OnAdRevenuePaidFromProvider(const sdk::Fields& revenue) const {
  // The null checks on the analytics provider matter beyond construction, as SetAnalyticsProvider
  // can replace it with null at any time.
  if (_analyticsProvider) _analyticsProvider->OnAdRevenuePaid(revenue);
}

void UAds::OnBannerLoad() const {
  if (_analyticsProvider) _analyticsProvider->OnBannerLoad();
}

void UAds::OnBannerClickFromProvider() const {
  if (_analyticsProvider) _analyticsProvider->OnBannerAdClicked();
}

void UAds::WaitForRewarded() {
  // Runs at the close, and waits just if the result is still to come. A reward or a failed show
  // reported before the close has already set Decided, so no screen opens. The screen itself is
  // known to exist, since WireRewardedEnd subscribes this handler only after checking for it.
  if (_rewardedResult == RewardedResult::Undecided)
    _waitingForRewardedScreen->WaitForRewarded(_uAdsConfig.WaitTimeoutInSeconds);
}

}  // namespace monetization
