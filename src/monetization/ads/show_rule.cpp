/*
 * Decides whether an interstitial request goes on to the ad service, by a skip flag, the level and
 * the real time since the last reset. The timer starts at construction, so the first ad has to
 * wait too.
 */
#include "monetization/ads/show_rule.h"

#include <utility>

#include "engine/core/clock.h"
#include "monetization/ads/ads_service.h"

namespace monetization {

DefaultInterstitialShowDecider::DefaultInterstitialShowDecider(UAds& adsService,
                                                               const InterstitialShowDeciderConfig& config)
    : _lastShowTime(engine::Time().RealNow()),
      _ignoreNextCall(config.IgnoreFirstCall),
      _adsService(adsService),
      _config(config) {}

bool DefaultInterstitialShowDecider::TryShowInterstitial(int currentLevel, const std::string& interstitialPlacement,
                                                         std::function<void()> onShow,
                                                         const std::string& rewardedPlacement) {
  // Used up by this call even if the level would refuse it as well.
  if (std::exchange(_ignoreNextCall, false)) return false;
  if (currentLevel < _config.MinLevelToShow) return false;
  if (engine::Time().RealNow() - _lastShowTime < _config.TimeBetweenAds) return false;

  ResetTimer();
  const auto onComplete = [this, onShow = std::move(onShow)] {
    // Counts from the end: with TimeBetweenAds at 30, a completion at 120 allows the next request
    // at 150.
    ResetTimer();
    if (onShow) onShow();
  };
  _adsService->ShowInterstitial(interstitialPlacement, onComplete, rewardedPlacement, false);
  return true;
}

void DefaultInterstitialShowDecider::ResetTimer() { _lastShowTime = engine::Time().RealNow(); }

}  // namespace monetization
