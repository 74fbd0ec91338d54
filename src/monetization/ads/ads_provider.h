// How the ad service talks to an ad network, and the provider for runs that have none.
#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "sdk/analytics_service.h"

namespace monetization {

// Every show request ends with its kind's events, whether or not an ad appeared.
class IAdsProvider : public engine::Component {
 public:
  virtual bool InterstitialAvailable() const = 0;
  virtual bool RewardedAvailable() const = 0;

  engine::Event<bool> OnShowRewarded;  // true for the reward; false, followed by the close, for a failed show
  engine::Event<> OnCloseRewarded;
  engine::Event<bool> OnShowInterstitial;  // it has ended; false if it never appeared
  engine::Event<const sdk::Fields&> OnAdRevenuePaid;
  engine::Event<> OnBannerLoad;
  engine::Event<> OnBannerClick;

  virtual void ShowInterstitial(const std::string& placement) = 0;
  virtual void ShowRewarded(const std::string& placement) = 0;
  virtual void SetBanner(bool bannerEnabled) = 0;
  virtual void SetMRECAds(bool enabled) = 0;
};

class IAdsProviderFactory {
 public:
  virtual ~IAdsProviderFactory() = default;

  // On an object that is kept across scene loads.
  virtual engine::Ref<IAdsProvider> CreateProvider() = 0;
};

class AMBAdsProviderFactory : public engine::Component, public IAdsProviderFactory {};
class ASOAdsProviderFactory : public engine::Asset, public IAdsProviderFactory {};

// Always has an ad, and completes every request inside the call.
class FakeAdsProvider final : public IAdsProvider {
 public:
  bool InterstitialAvailable() const override { return true; }
  bool RewardedAvailable() const override { return true; }

  void ShowInterstitial(const std::string& placement) override;
  void ShowRewarded(const std::string& placement) override;
  void SetBanner(bool bannerEnabled) override;
  void SetMRECAds(bool enabled) override;
};

}  // namespace monetization
