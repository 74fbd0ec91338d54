/*
 * Lists the ad settings under the names they have in content, and decides whether an interstitial
 * is preceded by a countdown. UAdsConfig brings the settings together: the behaviour without ads
 * and the interstitial rules are entries in its own list, and each describes its own fields.
 */
#include "monetization/ads/ads_config.h"

#include "engine/content/fields.h"
#include "engine/core/math.h"

namespace monetization {

void NoAdsBehaviourConfig::Describe(engine::Fields& fields) {
  fields("Interstitial", Interstitial);
  fields("Rewarded", Rewarded);
  fields("Banner", Banner);
  fields("MREC", MREC);
}

void InterstitialShowDeciderConfig::Describe(engine::Fields& fields) {
  fields("TimeBetweenAds", TimeBetweenAds);
  fields("MinLevelToShow", MinLevelToShow);
  fields("IgnoreFirstCall", IgnoreFirstCall);
}

// Each name is a string of its own, so renaming a member does not rename its entry in content.
void PlacementsConfig::Describe(engine::Fields& fields) {
  fields("DefaultInterstitial", DefaultInterstitial);
  fields("DefaultRewarded", DefaultRewarded);
  fields("DefaultBanner", DefaultBanner);
  fields("InterstitialOnFinish", InterstitialOnFinish);
  fields("RewardedRespawn", RewardedRespawn);
  fields("GoldInStore", GoldInStore);
  fields("GoldInLevel", GoldInLevel);
  fields("SkinInStore", SkinInStore);
  fields("SkinOnFinish", SkinOnFinish);
  fields("ExtraGoldOnFinish", ExtraGoldOnFinish);
  fields("ItemUpgrade", ItemUpgrade);
  fields("InsteadOfInterstitialSuffix", InsteadOfInterstitialSuffix);
  fields("InsteadOfRewardedSuffix", InsteadOfRewardedSuffix);
}

void UAdsConfig::Describe(engine::Fields& fields) {
  fields("NoAdsBehaviourConfig", NoAdsBehaviourConfig);
  fields("InterstitialShowDeciderConfig", InterstitialShowDeciderConfig);
  // This name begins with a small letter, unlike the others in this list.
  fields("defaultAdsProvider", defaultAdsProvider);
  fields("CountdownBeforeInterstitialDurationSeconds", CountdownBeforeInterstitialDurationSeconds);
  fields("DefaultPlacements", DefaultPlacements);
  fields("EnableBannerOnStart", EnableBannerOnStart);
  fields("EnableMRECOnStart", EnableMRECOnStart);
  fields("ShowWaitingScreenBetweenRewardClosedAndRewardGranted", ShowWaitingScreenBetweenRewardClosedAndRewardGranted);
  fields("PauseGameDuringWait", PauseGameDuringWait);
  fields("WaitTimeoutInSeconds", WaitTimeoutInSeconds);
  fields("UseFakeAdsInEditor", UseFakeAdsInEditor);
  fields("UseRewardedAndInterstitialAdsInterchangeably", UseRewardedAndInterstitialAdsInterchangeably);
  fields("UAdsPausesGameDuringAds", UAdsPausesGameDuringAds);
}

// A duration of zero, a negative one or one no greater than kEpsilon means no countdown, while 3
// seconds gives true. AdCountdownUI::IsTimerRunning measures against the same limit, so a duration
// accepted here is long enough for its timer to run.
bool UAdsConfig::WantsCountdown() const { return CountdownBeforeInterstitialDurationSeconds > engine::kEpsilon; }

}  // namespace monetization
