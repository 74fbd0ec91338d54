/*
 * Stands in for an ad network by logging each request and raising the result events before the
 * call returns.
 */
#include "monetization/ads/ads_provider.h"

#include "engine/core/log.h"

namespace monetization {

void FakeAdsProvider::ShowInterstitial(const std::string& /*placement*/) {
  engine::LogInfo("FakeAdsProvider: interstitial shown");
  OnShowInterstitial.Invoke(true);
}

void FakeAdsProvider::ShowRewarded(const std::string& /*placement*/) {
  engine::LogInfo("FakeAdsProvider: rewarded shown");
  // The reward goes out before the close, so the service has its result by then and starts no wait
  // for it.
  OnShowRewarded.Invoke(true);
  OnCloseRewarded.Invoke();
}

void FakeAdsProvider::SetBanner(bool bannerEnabled) {
  engine::LogInfo("FakeAdsProvider: BannerEnabled-{}", bannerEnabled ? "True" : "False");
}

void FakeAdsProvider::SetMRECAds(bool enabled) {
  engine::LogInfo("FakeAdsProvider: MRECEnabled-{}", enabled ? "True" : "False");
}

}  // namespace monetization
