// Whom the ad service tells about each step of an ad.
#pragma once

#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "sdk/analytics_service.h"

namespace monetization {

class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;

  // Of each kind: it was requested, it was handed to the ad provider, and it was seen to its end.
  virtual void OnInterstitialAdsAvailable(const std::string& placement, bool available) = 0;
  virtual void OnInterstitialAdsStarted(const std::string& placement, const std::string& result) = 0;
  virtual void OnInterstitialAdsWatched(const std::string& placement, const std::string& result) = 0;
  virtual void OnRewardedAdsAvailable(const std::string& placement, bool available) = 0;
  virtual void OnRewardedAdsStarted(const std::string& placement, const std::string& result) = 0;
  virtual void OnRewardedAdsWatched(const std::string& placement, const std::string& result) = 0;

  virtual void OnAdRevenuePaid(const sdk::Fields& purchaseInfo) = 0;
  virtual void OnBannerLoad() = 0;
  virtual void OnBannerAdClicked() = 0;
};

class NoAnalyticsProvider final : public IAnalyticsProvider {
 public:
  void OnInterstitialAdsAvailable(const std::string& /*placement*/, bool /*available*/) override {}
  void OnInterstitialAdsStarted(const std::string& /*placement*/, const std::string& /*result*/) override {}
  void OnInterstitialAdsWatched(const std::string& /*placement*/, const std::string& /*result*/) override {}
  void OnRewardedAdsAvailable(const std::string& /*placement*/, bool /*available*/) override {}
  void OnRewardedAdsStarted(const std::string& /*placement*/, const std::string& /*result*/) override {}
  void OnRewardedAdsWatched(const std::string& /*placement*/, const std::string& /*result*/) override {}
  void OnAdRevenuePaid(const sdk::Fields& /*purchaseInfo*/) override {}
  void OnBannerLoad() override {}
  void OnBannerAdClicked() override {}
};

class IAnalyticsProviderFactory {
 public:
  virtual ~IAnalyticsProviderFactory() = default;

  virtual std::shared_ptr<IAnalyticsProvider> CreateProvider() = 0;
};

class AMBAnalyticsProviderFactory : public engine::Component, public IAnalyticsProviderFactory {};
class ASOAnalyticsProviderFactory : public engine::Asset, public IAnalyticsProviderFactory {};

}  // namespace monetization
