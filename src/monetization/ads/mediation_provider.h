// The provider that drives an ad network: it keeps one ad of each full-screen kind loaded, and one banner view.
// Nothing is retried, so a kind whose load or show failed stays unavailable for the rest of the run.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/template.h"
#include "engine/core/log.h"
#include "monetization/ads/ads_provider.h"
#include "sdk/ad_mediation.h"

namespace monetization {

// Drives the sdk::IAdMediation of its own object, and logs only while that one's logging is on. Whatever the ad
// service is configured to do, it stops time while a full-screen ad shows, and at the close gives back the time scale
// that it found, so that the service may keep time still while it waits for a reward. Only the rewarded ad that was
// shown last may report a reward.
class MediationSDKProvider final : public IAdsProvider {
 public:
  void Validate(engine::ContentCheck& check) const override;

  void Init();

  bool InterstitialAvailable() const override { return _interstitial.Held != nullptr; }
  bool RewardedAvailable() const override { return _rewarded.Held != nullptr; }

  void ShowInterstitial(const std::string& placement) override { Show(_interstitial, placement); }
  void ShowRewarded(const std::string& placement) override { Show(_rewarded, placement); }
  void LoadInterstitial(const std::string& placement, bool showAdOnLoadSuccess);
  void LoadRewarded(const std::string& placement, bool showAdOnLoadSuccess);
  void InvalidateInterstitialAd() { Invalidate(_interstitial); }
  void InvalidateRewardedAd() { Invalidate(_rewarded); }

  // Before the network has started, the wish is only remembered.
  void SetBanner(bool bannerEnabled) override { SetBanner(bannerEnabled, false); }
  void SetMRECAds(bool enabled) override { SetMRECAds(enabled, false); }
  void SetBanner(bool bannerEnabled, bool force);
  void SetMRECAds(bool enabled, bool force);
  void SetBannerVisibility(bool isVisible);
  void LoadBannerAsync(sdk::BannerSize size);

 private:
  // One kind of full-screen ad.
  struct Slot {
    std::string_view Title;  // for the log, at the start of a line
    std::string_view Name;   // and within one
    std::shared_ptr<sdk::IFullscreenAd> Held = nullptr;
    std::shared_ptr<sdk::IFullscreenAd> Shown = nullptr;  // until the next show, so that no other ad takes its place
    float ScaleBeforeShow = 1;
    bool IsLoading = false;
  };

  void OnSDKInitialized(const std::optional<std::string>& error);
  void UnexpectedSystemErrorDidOccur(const std::string& error) const;

  bool IsRewarded(const Slot& slot) const { return &slot == &_rewarded; }
  void Show(Slot& slot, const std::string& placement);
  void OnShowResult(Slot& slot, const sdk::AdShowResult& result);
  void EndWithoutAd(const Slot& slot);
  void Load(Slot& slot, const std::string& placement, bool showAdOnLoadSuccess);
  void LoadDefault(Slot& slot);
  sdk::FullscreenAdRequest MakeRequest(Slot& slot, const std::string& placement);
  void Invalidate(Slot& slot);

  void OnAdClosed(Slot& slot, const sdk::IFullscreenAd& ad, const std::optional<sdk::AdError>& error);
  void OnAdExpired(Slot& slot, const sdk::IFullscreenAd& ad);
  void OnRewardedAdReceivedRewardEvent(const sdk::IFullscreenAd& ad);
  void OnBannerLoaded(sdk::BannerSize size, const std::optional<sdk::AdError>& error);
  void OnBannerAdClickedEvent();

  template <class... Args>
  void Log(engine::LogLevel level, fmt::format_string<Args...> format, Args&&... args) const;

  engine::Ref<sdk::IAdMediation> _network;
  Slot _interstitial{"Interstitial", "interstitial"};
  Slot _rewarded{"Rewarded", "rewarded"};
  bool _initialized = false;
  bool _bannerActive = false;
  bool _mrecActive = false;
  engine::Ref<sdk::IBannerView> _bannerAd;  // serves both sizes
  bool _isBannerAdWanted = false;           // false once it was hidden, even while it loads
};

class MediationSDKProviderFactory final : public ASOAdsProviderFactory {
 public:
  engine::Ref<engine::Template> providerPrefab;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  engine::Ref<IAdsProvider> CreateProvider() override;
};

}  // namespace monetization
