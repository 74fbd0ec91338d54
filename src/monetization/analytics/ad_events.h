// Turns the ad service's reports into analytics events, and installs itself as the service's analytics provider.
#pragma once

#include <memory>
#include <string>

#include "monetization/ads/analytics_provider.h"
#include "monetization/analytics/event_submitter.h"

namespace monetization {

// Everything here is static, so a caller needs no instance and the ad type travels as an argument.
// The interstitial and rewarded methods have the ad type in their name instead, and line up one
// for one with the reports of IAnalyticsProvider.
class AdEventsTracker {
 public:
  static bool ConnectionAvailable();

  static void OnVideoAdsAvailable(const std::string& adType, const std::string& placement, const std::string& result);
  static void OnVideoAdsStarted(const std::string& adType, const std::string& placement, const std::string& result);
  static void OnVideoAdsWatched(const std::string& adType, const std::string& placement, const std::string& result);

  // Availability comes as a bool here and for rewarded ads, whereas OnVideoAdsAvailable takes a
  // result string, so the flag has to become text on the way to it.
  static void OnInterstitialAdsAvailable(const std::string& placement, bool available);
  static void OnInterstitialAdsStarted(const std::string& placement, const std::string& result);
  static void OnInterstitialAdsWatched(const std::string& placement, const std::string& result);
  static void OnRewardedAdsAvailable(const std::string& placement, bool available);
  static void OnRewardedAdsStarted(const std::string& placement, const std::string& result);
  static void OnRewardedAdsWatched(const std::string& placement, const std::string& result);

  // EventArgs is an alias of sdk::Fields, so the fields that a provider receives fit this
  // parameter without conversion.
  static void OnAdRevenuePaid(const EventArgs& adRevenueInfo);
  // A loaded banner counts as a watched ad.
  static void OnBannerLoad(const std::string& placement, const std::string& result);
  static void OnBannerAdClicked(const std::string& placement, const std::string& result);
};

// Holds no data of its own, so instances are interchangeable. The banner reports arrive without
// arguments while the tracker's banner methods want a placement and a result, so those two strings
// have to be supplied on this side.
class UAnalyticsProvider : public IAnalyticsProvider {
 public:
  void OnInterstitialAdsAvailable(const std::string& placement, bool available) override;
  void OnInterstitialAdsStarted(const std::string& placement, const std::string& result) override;
  void OnInterstitialAdsWatched(const std::string& placement, const std::string& result) override;
  void OnRewardedAdsAvailable(const std::string& placement, bool available) override;
  void OnRewardedAdsStarted(const std::string& placement, const std::string& result) override;
  void OnRewardedAdsWatched(const std::string& placement, const std::string& result) override;
  void OnAdRevenuePaid(const sdk::Fields& purchaseInfo) override;
  void OnBannerLoad() override;
  void OnBannerAdClicked() override;
};

// Lets a provider that was there first go on hearing every report, before the tracker does.
class UAnalyticsProviderWrapper final : public UAnalyticsProvider {
 public:
  // Explicit, so that a plain provider pointer never turns into a wrapper unnoticed.
  explicit UAnalyticsProviderWrapper(std::shared_ptr<IAnalyticsProvider> wrapped);

  // All nine reports are overridden again. One left out would fall back to the base class, which
  // knows nothing of the wrapped provider, and that provider would miss the report.
  void OnInterstitialAdsAvailable(const std::string& placement, bool available) override;
  void OnInterstitialAdsStarted(const std::string& placement, const std::string& result) override;
  void OnInterstitialAdsWatched(const std::string& placement, const std::string& result) override;
  void OnRewardedAdsAvailable(const std::string& placement, bool available) override;
  void OnRewardedAdsStarted(const std::string& placement, const std::string& result) override;
  void OnRewardedAdsWatched(const std::string& placement, const std::string& result) override;
  void OnAdRevenuePaid(const sdk::Fields& purchaseInfo) override;
  void OnBannerLoad() override;
  void OnBannerAdClicked() override;

 private:
  // Shared ownership keeps the earlier provider alive for as long as the wrapper exists, even if
  // its first owner lets go.
  std::shared_ptr<IAnalyticsProvider> _analyticsProvider;
};

class UAnalyticsProviderFactory final : public ASOAnalyticsProviderFactory {
 public:
  // Each call makes a new provider, which costs little because it carries no state.
  std::shared_ptr<IAnalyticsProvider> CreateProvider() override { return std::make_shared<UAnalyticsProvider>(); }
};

class UAnalyticsBinder {
 public:
  enum class Outcome { AlreadyPresent, Installed, Wrapped };

  // Sees to it that the ad service reports to the tracker, exactly once. A load-time hook.
  static Outcome Bind();
};

}  // namespace monetization
