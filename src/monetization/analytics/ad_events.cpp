/*
 * Turns what happens to ads into analytics events. UAnalyticsProvider forwards the calls it
 * receives to AdEventsTracker, which picks the event code and ad type and sends them to the
 * analytics facade. UAnalyticsProviderWrapper does the same after passing each call to another
 * provider. UAnalyticsBinder puts one of the two into the ad service, depending on the provider
 * that is already there.
 */
#include "monetization/analytics/ad_events.h"

#include <utility>

#include "engine/device/device.h"
#include "monetization/ads/ads_facade.h"
#include "monetization/ads/ads_service.h"
#include "monetization/analytics/analytics_facade.h"

namespace monetization {
namespace {

// The banner callbacks carry no placement, so this fixed one is reported for them.
constexpr const char* kBannerPlacement = "banner";

const AdEventCodes& Codes() { return AnalyticsFacade::DefaultEventCodes().AdEventCodes; }
const AdTypeValues& Types() { return AnalyticsFacade::DefaultEventCodes().AdTypeValues; }

std::string AvailabilityText(bool available) { return available ? "success" : "not_available"; }

// Every event of the tracker except the revenue one is built here, so they share the same four
// properties under configured keys.
void Submit(const std::string& eventCode, const std::string& adType, const std::string& placement,
            const std::string& result) {
  const AdPropertyCodes& keys = AnalyticsFacade::DefaultEventCodes().AdPropertyCodes;
  // The connection is read while the event is built, so it describes the moment of the report.
  AnalyticsFacade::SubmitEvent(eventCode, EventArgs{{keys.AdType, adType},
                                                    {keys.Placement, placement},
                                                    {keys.Result, result},
                                                    {keys.Connection, AdEventsTracker::ConnectionAvailable()}});
}

}  // namespace

bool AdEventsTracker::ConnectionAvailable() { return engine::IsInternetReachable(); }

// The ad type is an argument here; the interstitial and rewarded methods below fill in theirs and
// come through this one.
void AdEventsTracker::OnVideoAdsAvailable(const std::string& adType, const std::string& placement,
                                          const std::string& result) {
  Submit(Codes().VideoAdsAvailable, adType, placement, result);
}

void AdEventsTracker::OnVideoAdsStarted(const std::string& adType, const std::string& placement,
                                        const std::string& result) {
  Submit(Codes().VideoAdsStarted, adType, placement, result);
}

void AdEventsTracker::OnVideoAdsWatched(const std::string& adType, const std::string& placement,
                                        const std::string& result) {
  Submit(Codes().VideoAdsWatch, adType, placement, result);
}

// An available interstitial is reported as "success" and a missing one as "not_available", so the
// result is text as in the other events.
void AdEventsTracker::OnInterstitialAdsAvailable(const std::string& placement, bool available) {
  OnVideoAdsAvailable(Types().Intersitial, placement, AvailabilityText(available));
}

void AdEventsTracker::OnInterstitialAdsStarted(const std::string& placement, const std::string& result) {
  OnVideoAdsStarted(Types().Intersitial, placement, result);
}

void AdEventsTracker::OnInterstitialAdsWatched(const std::string& placement, const std::string& result) {
  OnVideoAdsWatched(Types().Intersitial, placement, result);
}

void AdEventsTracker::OnRewardedAdsAvailable(const std::string& placement, bool available) {
  OnVideoAdsAvailable(Types().Rewarded, placement, AvailabilityText(available));
}

void AdEventsTracker::OnRewardedAdsStarted(const std::string& placement, const std::string& result) {
  OnVideoAdsStarted(Types().Rewarded, placement, result);
}

void AdEventsTracker::OnRewardedAdsWatched(const std::string& placement, const std::string& result) {
  OnVideoAdsWatched(Types().Rewarded, placement, result);
}

// Bypasses Submit: the caller's arguments go out as they are, with no ad type, placement, result
// or connection added.
void AdEventsTracker::OnAdRevenuePaid(const EventArgs& adRevenueInfo) {
  AnalyticsFacade::SubmitEvent(Codes().AdRevenuePaid, adRevenueInfo);
}

// Shares the watched event code with video ads and is told apart by the banner ad type; a click
// has its own code.
void AdEventsTracker::OnBannerLoad(const std::string& placement, const std::string& result) {
  OnVideoAdsWatched(Types().Banner, placement, result);
}

void AdEventsTracker::OnBannerAdClicked(const std::string& placement, const std::string& result) {
  Submit(Codes().BannerAdClicked, Types().Banner, placement, result);
}

void UAnalyticsProvider::OnInterstitialAdsAvailable(const std::string& placement, bool available) {
  AdEventsTracker::OnInterstitialAdsAvailable(placement, available);
}

void UAnalyticsProvider::OnInterstitialAdsStarted(const std::string& placement, const std::string& result) {
  AdEventsTracker::OnInterstitialAdsStarted(placement, result);
}

void UAnalyticsProvider::OnInterstitialAdsWatched(const std::string& placement, const std::string& result) {
  AdEventsTracker::OnInterstitialAdsWatched(placement, result);
}

void UAnalyticsProvider::OnRewardedAdsAvailable(const std::string& placement, bool available) {
  AdEventsTracker::OnRewardedAdsAvailable(placement, available);
}

void UAnalyticsProvider::OnRewardedAdsStarted(const std::string& placement, const std::string& result) {
  AdEventsTracker::OnRewardedAdsStarted(placement, result);
}

void UAnalyticsProvider::OnRewardedAdsWatched(const std::string& placement, const std::string& result) {
  AdEventsTracker::OnRewardedAdsWatched(placement, result);
}

void UAnalyticsProvider::OnAdRevenuePaid(const sdk::Fields& purchaseInfo) {
  AdEventsTracker::OnAdRevenuePaid(purchaseInfo);
}

// The callback has no result either, so a fixed text is sent.
void UAnalyticsProvider::OnBannerLoad() { AdEventsTracker::OnBannerLoad(kBannerPlacement, "loaded"); }

void UAnalyticsProvider::OnBannerAdClicked() { AdEventsTracker::OnBannerAdClicked(kBannerPlacement, "clicked"); }

// A null provider is replaced by NoAnalyticsProvider, so the forwarding methods can call through
// the pointer without a check.
UAnalyticsProviderWrapper::UAnalyticsProviderWrapper(std::shared_ptr<IAnalyticsProvider> wrapped)
    : _analyticsProvider(wrapped ? std::move(wrapped) : std::make_shared<NoAnalyticsProvider>()) {}

// The wrapped provider hears of the event first and the tracker second, and the other overrides
// keep this order.
void UAnalyticsProviderWrapper::OnInterstitialAdsAvailable(const std::string& placement, bool available) {
  _analyticsProvider->OnInterstitialAdsAvailable(placement, available);
  // Naming the base class bypasses virtual dispatch; an unqualified call would enter this override
  // again without end.
  UAnalyticsProvider::OnInterstitialAdsAvailable(placement, available);
}

void UAnalyticsProviderWrapper::OnInterstitialAdsStarted(const std::string& placement, const std::string& result) {
  _analyticsProvider->OnInterstitialAdsStarted(placement, result);
  UAnalyticsProvider::OnInterstitialAdsStarted(placement, result);
}

void UAnalyticsProviderWrapper::OnInterstitialAdsWatched(const std::string& placement, const std::string& result) {
  _analyticsProvider->OnInterstitialAdsWatched(placement, result);
  UAnalyticsProvider::OnInterstitialAdsWatched(placement, result);
}

void UAnalyticsProviderWrapper::OnRewardedAdsAvailable(const std::string& placement, bool available) {
  _analyticsProvider->OnRewardedAdsAvailable(placement, available);
  UAnalyticsProvider::OnRewardedAdsAvailable(placement, available);
}

void UAnalyticsProviderWrapper::OnRewardedAdsStarted(const std::string& placement, const std::string& result) {
  _analyticsProvider->OnRewardedAdsStarted(placement, result);
  UAnalyticsProvider::OnRewardedAdsStarted(placement, result);
}

void UAnalyticsProviderWrapper::OnRewardedAdsWatched(const std::string& placement, const std::string& result) {
  _analyticsProvider->OnRewardedAdsWatched(placement, result);
  UAnalyticsProvider::OnRewardedAdsWatched(placement, result);
}

void UAnalyticsProviderWrapper::OnAdRevenuePaid(const sdk::Fields& purchaseInfo) {
  _analyticsProvider->OnAdRevenuePaid(purchaseInfo);
  UAnalyticsProvider::OnAdRevenuePaid(purchaseInfo);
}

void UAnalyticsProviderWrapper::OnBannerLoad() {
  _analyticsProvider->OnBannerLoad();
  UAnalyticsProvider::OnBannerLoad();
}

void UAnalyticsProviderWrapper::OnBannerAdClicked() {
  _analyticsProvider->OnBannerAdClicked();
  UAnalyticsProvider::OnBannerAdClicked();
}

// Can be repeated: the first call installs or wraps, and the next finds a UAnalyticsProvider and
// changes nothing, unless another provider was set in between.
UAnalyticsBinder::Outcome UAnalyticsBinder::Bind() {
  UAds& ads = UAdsFacade::UAdsInstance();
  const std::shared_ptr<IAnalyticsProvider> current = ads.AnalyticsProvider();
  // Also matches a wrapper, which derives from UAnalyticsProvider. Without this test a repeated
  // call would wrap it once more, and each event would be submitted twice.
  if (std::dynamic_pointer_cast<UAnalyticsProvider>(current)) return Outcome::AlreadyPresent;
  // An empty slot and a NoAnalyticsProvider are treated alike: neither is worth preserving, so the
  // plain provider takes the place.
  if (!current || std::dynamic_pointer_cast<NoAnalyticsProvider>(current)) {
    ads.SetAnalyticsProvider(std::make_shared<UAnalyticsProvider>());
    return Outcome::Installed;
  }
  // The wrapper holds a shared reference to the previous provider, which keeps it alive after the
  // service lets go of it.
  ads.SetAnalyticsProvider(std::make_shared<UAnalyticsProviderWrapper>(current));
  return Outcome::Wrapped;
}

}  // namespace monetization
