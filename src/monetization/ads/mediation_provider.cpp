/*
 * Connects the game's ad requests to the ad network on the same object and reports the outcome
 * through events. Init starts the network, and once OnSDKInitialized succeeds, a remembered banner
 * wish is carried out and both full-screen slots start loading. A full-screen ad passes from Load
 * into Slot::Held, from Show to the network's callbacks, and through OnAdClosed back to
 * LoadDefault. The two slots share that code, and IsRewarded decides which events fire. Banner and
 * rectangle share a single view, which is replaced at each load.
 */
#include "monetization/ads/mediation_provider.h"

#include <utility>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "monetization/ads/ads_facade.h"

namespace monetization {
namespace {

constexpr engine::LogLevel kInfo = engine::LogLevel::Info;
constexpr engine::LogLevel kError = engine::LogLevel::Error;

}  // namespace

template <class... Args>
void MediationSDKProvider::Log(engine::LogLevel level, fmt::format_string<Args...> format, Args&&... args) const {
  // Before Init there is no network to ask, so nothing is logged; the setting silences errors as
  // well as information.
  if (!_network || !_network->Settings().IsLoggingEnabled) return;
  engine::Log(level, fmt::format(format, std::forward<Args>(args)...));
}

void MediationSDKProvider::Validate(engine::ContentCheck& check) const {
  check.Expect(Owner().GetComponent<sdk::IAdMediation>() != nullptr, *this, "its object has no ad network");
}

// The network shares this object, so the callbacks that it is given never outlive `this`.
void MediationSDKProvider::Init() {
  _network = Owner().RequireComponent<sdk::IAdMediation>();
  _network->Start(_network->Settings().ApplicationId, _network->Settings().ApplicationSignature);
  _network->StartFinished.Subscribe(*this, [this](const auto& error) { OnSDKInitialized(error); });
  _network->UnexpectedSystemError.Subscribe(*this, [this](const auto& error) { UnexpectedSystemErrorDidOccur(error); });
}

void MediationSDKProvider::OnSDKInitialized(const std::optional<std::string>& error) {
  if (error) {
    Log(kError, "Mediation SDK failed to initialize with error: {}", *error);
    return;
  }
  _initialized = true;
  Log(kError, "Mediation SDK initialized successfully");
  // The wishes were recorded while the network was down, so the flags already equal the new value
  // and only `force` gets past the early return. If both are set, the banner wins.
  if (_bannerActive) {
    SetBanner(true, true);
  } else if (_mrecActive) {
    SetMRECAds(true, true);
  }
  LoadDefault(_interstitial);
  LoadDefault(_rewarded);
}

void MediationSDKProvider::UnexpectedSystemErrorDidOccur(const std::string& error) const {
  if (!error.empty()) Log(kError, "Mediation SDK unexpected system error: {}", error);
}

void MediationSDKProvider::Show(Slot& slot, const std::string& placement) {
  if (!_initialized) {
    Log(kError, "Tried to show {} when Mediation SDK is not initialized", slot.Name);
    EndWithoutAd(slot);
  } else if (slot.Held) {
    // Kept apart from Held, which is cleared at the close, so a reward that arrives after the
    // close still finds its ad.
    slot.Shown = slot.Held;
    slot.Held->Show([this, &slot](const sdk::AdShowResult& result) { OnShowResult(slot, result); });
  } else if (slot.IsLoading) {
    // A load is already running and keeps its own choice of showing or not, so this request ends
    // without an ad instead of starting a second load.
    EndWithoutAd(slot);
  } else {
    // With nothing held, the load calls Show again on success, and that second call finds the ad
    // in Held.
    Load(slot, placement, true);
  }
}

void MediationSDKProvider::OnShowResult(Slot& slot, const sdk::AdShowResult& result) {
  if (result.Error) {
    Log(kInfo, "{} Failed to Show with Value: {}, {}", slot.Title, result.Error->Code, result.Error->Message);
    slot.Held = nullptr;
    EndWithoutAd(slot);
    return;
  }
  Log(kInfo, "{} Ad Did Show: {}", slot.Title, result.Metrics);
  // Recorded before the stop: at a scale of 0.5, time goes to 0 and OnAdClosed gives back 0.5.
  slot.ScaleBeforeShow = engine::Time().Scale();
  engine::Time().SetScale(0);
}

// Gives the listeners an answer even when no ad was seen. A rewarded request gets its result first
// and then the close; an interstitial has a single event for both.
void MediationSDKProvider::EndWithoutAd(const Slot& slot) {
  if (IsRewarded(slot)) {
    OnShowRewarded.Invoke(false);
    OnCloseRewarded.Invoke();
  } else {
    OnShowInterstitial.Invoke(false);
  }
}

void MediationSDKProvider::LoadInterstitial(const std::string& placement, bool showAdOnLoadSuccess) {
  Load(_interstitial, placement, showAdOnLoadSuccess);
}

void MediationSDKProvider::LoadRewarded(const std::string& placement, bool showAdOnLoadSuccess) {
  Load(_rewarded, placement, showAdOnLoadSuccess);
}

void MediationSDKProvider::LoadDefault(Slot& slot) {
  const PlacementsConfig& placements = UAdsFacade::Config().DefaultPlacements;
  Load(slot, IsRewarded(slot) ? placements.DefaultRewarded : placements.DefaultInterstitial, false);
}

void MediationSDKProvider::Load(Slot& slot, const std::string& placement, bool showAdOnLoadSuccess) {
  // The placement is captured by value because the result may come after the caller's string is
  // gone.
  const auto onResult = [this, &slot, placement, showAdOnLoadSuccess](const sdk::AdLoadResult& result) {
    slot.IsLoading = false;
    if (result.Error) {
      Log(kError, "{} Failed to Load: {}, message: {}", slot.Title, result.Error->Code, result.Error->Message);
      if (showAdOnLoadSuccess) EndWithoutAd(slot);
      return;
    }
    slot.Held = result.Ad;
    Log(kInfo, "{} Placement Loaded with PlacementName: {}", slot.Title, placement);
    if (showAdOnLoadSuccess) Show(slot, placement);
  };

  // Set before the request, since a result delivered inside the call clears it. Set afterwards it
  // would stay true, and a slot without an ad would then turn away each Show.
  slot.IsLoading = true;
  try {
    _network->LoadFullscreenAd(MakeRequest(slot, placement), onResult);
  } catch (const std::exception& failure) {
    // An exception takes the same path as a reported failure, so the loading flag is cleared and a
    // waiting show is still answered.
    onResult({nullptr, sdk::AdError{0, failure.what()}});
  }
}

sdk::FullscreenAdRequest MediationSDKProvider::MakeRequest(Slot& slot, const std::string& placement) {
  using Ad = sdk::IFullscreenAd;
  sdk::FullscreenAdRequest request;
  request.PlacementName = placement;
  request.OnClick = [this, &slot](const Ad& /*ad*/) { Log(kInfo, "{} ad clicked", slot.Title); };
  request.OnClose = [this, &slot](const Ad& ad, const auto& error) { OnAdClosed(slot, ad, error); };
  request.OnImpression = [this, &slot](const Ad& ad) {
    Log(kInfo, "{} DidImpressionRecorded Name: {}", slot.Title, ad.PlacementName());
  };
  request.OnExpire = [this, &slot](const Ad& ad) { OnAdExpired(slot, ad); };
  if (IsRewarded(slot)) request.OnReward = [this](const Ad& ad) { OnRewardedAdReceivedRewardEvent(ad); };
  return request;
}

void MediationSDKProvider::Invalidate(Slot& slot) {
  if (!slot.Held) return;
  // Held is emptied before the ad's own Invalidate runs, so a callback from inside it finds no ad
  // to invalidate twice.
  std::exchange(slot.Held, nullptr)->Invalidate();
  Log(kInfo, "Invalidated an existing {}", slot.Name);
}

void MediationSDKProvider::OnAdClosed(Slot& slot, const sdk::IFullscreenAd& ad,
                                      const std::optional<sdk::AdError>& error) {
  if (error) {
    Log(kInfo, "{} DidClose with Error. Name: {}, Code: {}, Message: {}", slot.Title, ad.PlacementName(), error->Code,
        error->Message);
  } else {
    Log(kInfo, "DidClose Name: {}", ad.PlacementName());
  }
  Invalidate(slot);
  // Before the service hears of it, which may resume time at once or hold it while it waits. A reward that came first
  // may have resumed it already.
  if (engine::Time().Scale() == 0) engine::Time().SetScale(slot.ScaleBeforeShow);
  if (IsRewarded(slot)) {
    OnCloseRewarded.Invoke();
  } else {
    OnShowInterstitial.Invoke(true);
  }
  // Refills the slot with the default placement, whatever placement was just shown.
  LoadDefault(slot);
}

void MediationSDKProvider::OnAdExpired(Slot& slot, const sdk::IFullscreenAd& ad) {
  Log(kInfo, "{} DidExpire Name: {}", slot.Title, ad.PlacementName());
  Invalidate(slot);
  LoadDefault(slot);
}

void MediationSDKProvider::OnRewardedAdReceivedRewardEvent(const sdk::IFullscreenAd& ad) {
  // Shown keeps the last ad alive, so no newer ad can have the same address and comparing
  // addresses is enough.
  if (&ad != _rewarded.Shown.get()) {
    Log(kInfo, "Rewarded DidReward for an ad that is no longer awaited, dropped. Name: {}", ad.PlacementName());
    return;
  }
  Log(kInfo, "Rewarded DidReward Name: {}", ad.PlacementName());
  OnShowRewarded.Invoke(true);
}

void MediationSDKProvider::SetBanner(bool bannerEnabled, bool force) {
  if (bannerEnabled == _bannerActive && !force) return;
  _bannerActive = bannerEnabled;
  if (!_initialized) return;
  if (bannerEnabled && !_bannerAd) {
    LoadBannerAsync(sdk::kStandardBanner);
  } else {
    SetBannerVisibility(bannerEnabled);
  }
}

void MediationSDKProvider::SetMRECAds(bool enabled, bool force) {
  if (enabled == _mrecActive && !force) return;
  _mrecActive = enabled;
  if (!_initialized) return;
  if (enabled) {
    LoadBannerAsync(sdk::kMediumRectangle);
  } else {
    SetBannerVisibility(false);
  }
}

void MediationSDKProvider::SetBannerVisibility(bool isVisible) {
  if (!_bannerAd) return;
  _isBannerAdWanted = isVisible;
  _bannerAd->Owner().SetActive(isVisible);
  Log(kInfo, "{} a banner ad", isVisible ? "Shown" : "Hidden");
}

void MediationSDKProvider::LoadBannerAsync(sdk::BannerSize size) {
  if (_bannerAd) _bannerAd->Owner().Destroy();
  _bannerAd = _network->CreateBanner(UAdsFacade::Config().DefaultPlacements.DefaultBanner, Owner(), size,
                                     sdk::BannerLocation::BottomCenter);
  // Hides the new view until it has loaded. This also clears _isBannerAdWanted, so the flag must
  // be set after it; the other way round OnBannerLoaded would leave the banner hidden.
  SetBannerVisibility(false);
  _isBannerAdWanted = true;
  _bannerAd->Clicked.Subscribe(*this, [this] { OnBannerAdClickedEvent(); });
  _bannerAd->SetAlignment(sdk::VerticalAlignment::Bottom, sdk::HorizontalAlignment::Center);
  _bannerAd->Load([this, size](const auto& error) { OnBannerLoaded(size, error); });
}

void MediationSDKProvider::OnBannerLoaded(sdk::BannerSize size, const std::optional<sdk::AdError>& error) {
  if (error) {
    Log(kInfo, "Banner load failed with error code: {}, Message: {}", error->Code, error->Message);
    return;
  }
  Log(kInfo, "Banner ad loaded, banner size: {}x{}", size.Width, size.Height);
  OnBannerLoad.Invoke();
  // A hide during the load has cleared the flag, and the banner then stays hidden.
  if (_isBannerAdWanted) SetBannerVisibility(true);
}

void MediationSDKProvider::OnBannerAdClickedEvent() {
  OnBannerClick.Invoke();
  Log(kInfo, "Banner ad clicked");
}

void MediationSDKProviderFactory::Describe(engine::Fields& fields) { fields("providerPrefab", providerPrefab); }

void MediationSDKProviderFactory::Validate(engine::ContentCheck& check) const {
  // Stops here when the template is unset, since the next check dereferences it.
  if (!check.ExpectSet(providerPrefab, *this, "providerPrefab")) return;
  check.Expect(providerPrefab->Root().GetComponent<MediationSDKProvider>() != nullptr, *this,
               "`providerPrefab` has no MediationSDKProvider");
}

engine::Ref<IAdsProvider> MediationSDKProviderFactory::CreateProvider() {
  engine::SceneObject& instance = engine::Instantiate(*providerPrefab);
  // Keeps the provider and the ads it has loaded from going away with the current scene.
  engine::Scenes().KeepAcrossLoads(instance);
  auto& provider = instance.RequireComponent<MediationSDKProvider>();
  provider.Init();
  return provider;
}

}  // namespace monetization
