// The ad service: what happens round an ad. It stops time, counts down before an interstitial, waits for a late reward,
// honours the no-ads switch and reports each step. The game reaches it through UAdsFacade.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/event.h"
#include "monetization/ads/ads_config.h"
#include "monetization/ads/ads_provider.h"
#include "monetization/ads/analytics_provider.h"
#include "monetization/ads/no_ads.h"

namespace monetization {

class IAdCountdown;
class WaitingForRewardedUI;

// It remembers one request of each kind: a result goes to the completion of the latest, once.
class UAds final : public engine::Object {
 public:
  // The analytics provider, the countdown and the waiting screen may be null.
  UAds(IAdsProvider& adsProvider, std::shared_ptr<IAnalyticsProvider> analyticsProvider, UAdsConfig uAdsConfig,
       std::unique_ptr<INoAdsStateHolder> noAdsStateHolder, IAdCountdown* interstitialAdCountdown,
       WaitingForRewardedUI* waitingForRewardedScreen);

  std::string Path() const override { return "UAds"; }

  const std::shared_ptr<IAnalyticsProvider>& AnalyticsProvider() const { return _analyticsProvider; }
  void SetAnalyticsProvider(std::shared_ptr<IAnalyticsProvider> provider) { _analyticsProvider = std::move(provider); }

  bool InterstitialAvailable() const { return _adsProvider->InterstitialAvailable(); }
  bool RewardedAvailable() const { return _adsProvider->RewardedAvailable(); }

  bool NoAdsEnabled() const { return _noAdsStateHolder->NoAdsEnabled(); }
  void SetNoAds(bool noAdsEnabled);
  void SetBanner(bool bannerEnabled);
  void SetMREC(bool mrecadsEnabled);

  // The last argument marks a request that already stands in for the other kind, so that it is not handed back.
  void ShowInterstitial(const std::string& interstitialPlacement, std::function<void()> onComplete,
                        const std::string& rewardedPlacement, bool insteadOfRewarded);
  // The first result completes the request. A reward that arrives after the waiting screen gave up completes it once
  // more, with true; any other later result is dropped.
  void ShowRewarded(const std::string& rewardedPlacement, std::function<void(bool)> onComplete,
                    const std::string& interstitialPlacement, bool insteadOfInterstitial);

  engine::Event<> OnStartInterstitial;  // reserved: nothing raises it
  engine::Event<> OnShowInterstitial;   // after the completion
  engine::Event<> OnStartRewarded;      // reserved: nothing raises it
  engine::Event<bool> OnShowRewarded;   // for every result, after the completion

 private:
  void WireProvider();
  void WireCountdown();
  void WireRewardedEnd();

  bool IsInterstitialAdCountdownRequired() const { return _uAdsConfig.WantsCountdown(); }
  bool WaitingForRewardedFeatureEnabled() const {
    return _uAdsConfig.ShowWaitingScreenBetweenRewardClosedAndRewardGranted;
  }

  // Null unless one is both configured and present.
  IAdCountdown* Countdown() const;
  NoAdsAdUnitBehaviour WithNoAds(NoAdsAdUnitBehaviour configured) const;
  bool MayShowBanner(BannerBehaviour configured) const;
  bool MayStandIn(bool isAvailable) const;  // for an ad of the other kind

  bool InterstitialAvailableCheck(const std::string& placement) const;
  bool RewardedAvailableCheck(const std::string& placement) const;
  void ShowInterstitialPlacement(const std::string& placement, std::function<void()> onComplete);
  void ShowRewardedPlacement(const std::string& placement, std::function<void(bool)> onComplete);
  void OnShowInterstitialFromProvider(bool wasShown);
  // From the provider, or with `isTimeout` from the waiting screen when it gives up.
  void OnShowRewardedFromProvider(bool hasReward, bool isTimeout = false);
  void OnAdRevenuePaidFromProvider(const sdk::Fields& revenue) const;
  void OnBannerLoad() const;
  void OnBannerClickFromProvider() const;
  void WaitForRewarded();

  std::shared_ptr<IAnalyticsProvider> _analyticsProvider;
  std::function<void()> _lastInterstitialAction;
  std::string _lastInterstitialPlacement;
  engine::Ref<engine::Object> _interstitialAdCountdown;  // a component or an asset
  std::unique_ptr<INoAdsStateHolder> _noAdsStateHolder;
  std::function<void(bool)> _lastRewardedAction;
  std::string _lastRewardedPlacement;
  engine::Ref<WaitingForRewardedUI> _waitingForRewardedScreen;
  // How far the result of the rewarded ad being shown has come. Only a reward may follow the timeout's false.
  enum class RewardedResult { Undecided, TimedOut, Decided };
  RewardedResult _rewardedResult = RewardedResult::Undecided;
  engine::Ref<IAdsProvider> _adsProvider;
  UAdsConfig _uAdsConfig;
};

}  // namespace monetization
