// When an interstitial may interrupt the player: not in the first levels, and not soon after another ad.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "monetization/ads/ads_config.h"

namespace monetization {

class UAds;

class IInterstitialShowDecider {
 public:
  virtual ~IInterstitialShowDecider() = default;

  // True if the request went on to the ad service, whether or not that had an ad. A refused one never runs `onShow`.
  virtual bool TryShowInterstitial(int currentLevel, const std::string& interstitialPlacement,
                                   std::function<void()> onShow, const std::string& rewardedPlacement) = 0;
  virtual void OnShowInterstitial() = 0;
  virtual void IgnoreNextCall() = 0;
  virtual void ResetTimer() = 0;
};

// The ad service keeps a completion that points back here, so this must live as long as the service does.
class DefaultInterstitialShowDecider final : public IInterstitialShowDecider {
 public:
  DefaultInterstitialShowDecider(UAds& adsService, const InterstitialShowDeciderConfig& config);

  bool TryShowInterstitial(int currentLevel, const std::string& interstitialPlacement, std::function<void()> onShow,
                           const std::string& rewardedPlacement) override;
  void OnShowInterstitial() override { ResetTimer(); }
  void IgnoreNextCall() override { _ignoreNextCall = true; }
  void ResetTimer() override;

 private:
  double _lastShowTime;  // real time
  bool _ignoreNextCall;
  engine::Ref<UAds> _adsService;
  InterstitialShowDeciderConfig _config;
};

}  // namespace monetization
