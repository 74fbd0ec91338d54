// The game's way to ads. The service is built before the first scene loads, or by whichever call needs it first, from
// what lies in the resource folder "UAds/".
#pragma once

#include <functional>
#include <string>

#include "monetization/ads/ads_config.h"

namespace monetization {

class UAds;

// A completion may run long after its request, or never: have it capture a Ref rather than a pointer.
// The last placement of a request is for the other kind of ad, should that stand in; empty means none.
class UAdsFacade {
 public:
  static void Init();
  // Forgets the service and the configuration, and removes the objects that Init made.
  static void DeInit();

  static UAds& UAdsInstance();
  // Does not build the service.
  static const UAdsConfig& Config();

  static bool NoAdsEnabled();
  static void SetNoAds(bool noAdsEnabled);

  // A request for an ad that is not available does nothing, and its completion never runs.
  static bool RewardedAvailable();
  static bool InterstitialAvailable();

  static void ShowRewarded(const std::string& rewardedPlacement, std::function<void(bool hasReward)> onComplete,
                           const std::string& interstitialPlacement = {});
  static void ShowRewarded(const std::string& rewardedPlacement, std::function<void()> onGetReward,
                           const std::string& interstitialPlacement = {});
  static void ShowRewarded(const std::string& rewardedPlacement, std::function<void()> onGetReward,
                           std::function<void()> onNoReward, const std::string& interstitialPlacement = {});

  static void ShowInterstitial(const std::string& interstitialPlacement, std::function<void()> onComplete = {},
                               const std::string& rewardedPlacement = {});
  // Only if the show rule agrees. `currentLevel` counts from 1.
  static void ConditionalShowInterstitial(int currentLevel, const std::string& interstitialPlacement,
                                          std::function<void()> onComplete = {},
                                          const std::string& rewardedPlacement = {});

  static void SetBanner(bool bannerEnabled);
  static void ShowBanner() { SetBanner(true); }
  static void HideBanner() { SetBanner(false); }

  static void SetMRECAds(bool mrecAdsEnabled);
  static void ShowMRECAds() { SetMRECAds(true); }
  static void HideMRECAds() { SetMRECAds(false); }
};

}  // namespace monetization
