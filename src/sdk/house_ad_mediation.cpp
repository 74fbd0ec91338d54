/*
 * Plays the part of an ad network with timed routines: starts and loads finish after a set delay
 * in real seconds, with errors taken from Faults. A full-screen ad goes from LoadFullscreenAd to
 * its own Show, then through PresentInTurn and Present onto a new screen, whose Closed event leads
 * to Dismiss. _onScreen holds the ad being shown, so that others wait behind it, while _loaded
 * only watches ads, so that ExpireLoadedAds can reach them. Banners share Fetch with the
 * full-screen ads.
 */
#include "sdk/house_ad_mediation.h"

#include <stdexcept>
#include <utility>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/type_name.h"
#include "sdk/house_ad_views.h"

namespace sdk {
namespace {

enum ErrorCode { kNotStarted = 100, kAdIsSpent = 200 };

// Takes the action by value, because the coroutine outlives the call and a reference would dangle
// after the wait.
engine::Routine RunAfter(float realSeconds, std::function<void()> action) {
  co_await engine::WaitRealSeconds{realSeconds};
  action();
}

template <class View>
void ExpectView(engine::ContentCheck& check, const engine::Object& about, engine::Ref<engine::Template> original,
                std::string_view field) {
  // An unset reference is reported here alone; going on would dereference it.
  if (!check.ExpectSet(original, about, field)) return;
  check.Expect(original->Root().GetComponent<View>() != nullptr, about,
               "`" + std::string(field) + "` has no " + engine::TypeName(typeid(View)));
}

}  // namespace

class HouseAdMediation::Ad final : public IFullscreenAd, public std::enable_shared_from_this<Ad> {
 public:
  Ad(HouseAdMediation& network, FullscreenAdRequest request) : Request(std::move(request)), _network(network) {}

  const std::string& PlacementName() const override { return Request.PlacementName; }

  void Show(std::function<void(const AdShowResult&)> onResult) override {
    // The routine shares ownership, so an ad that waits its turn survives a caller that lets go of
    // it.
    engine::StartRoutine(*_network, _network->PresentInTurn(shared_from_this(), std::move(onResult)));
  }

  // Only marks the ad: one that is on the screen stays there, and Present refuses one that is
  // still waiting.
  void Invalidate() override { IsSpent = true; }

  const FullscreenAdRequest Request;
  bool IsSpent = false;  // shown, expired or invalidated

 private:
  engine::Ref<HouseAdMediation> _network;
};

void HouseAdMediation::Describe(engine::Fields& fields) {
  fields("applicationId", _settings.ApplicationId);
  fields("applicationSignature", _settings.ApplicationSignature);
  fields("logging", _settings.IsLoggingEnabled);
  fields("fullscreenAd", _fullscreenAd);
  fields("bannerAd", _bannerAd);
  fields("startSeconds", _startSeconds);
  fields("loadSeconds", _loadSeconds);
}

void HouseAdMediation::Validate(engine::ContentCheck& check) const {
  ExpectView<HouseAdScreen>(check, *this, _fullscreenAd, "fullscreenAd");
  ExpectView<HouseBanner>(check, *this, _bannerAd, "bannerAd");
}

void HouseAdMediation::Start(const std::string& applicationId, const std::string& applicationSignature) {
  // The strings are tested now, as the references may be gone when the delay ends; Faults is read
  // only then.
  After(_startSeconds, [this, isIdentified = !applicationId.empty() && !applicationSignature.empty()] {
    const auto error = isIdentified ? Faults.StartError : "the application id or its signature is missing";
    _isStarted = !error;
    StartFinished.Invoke(error);
  });
}

void HouseAdMediation::LoadFullscreenAd(FullscreenAdRequest request,
                                        std::function<void(const AdLoadResult&)> onResult) {
  if (Faults.LoadThrows) throw std::runtime_error("the ad network failed inside a load");
  const auto ad = std::make_shared<Ad>(*this, std::move(request));
  Fetch([this, ad, onResult = std::move(onResult)](const std::optional<AdError>& error) {
    if (error) return onResult({nullptr, error});
    // Ads that their holders dropped leave expired pointers behind, which would otherwise pile up
    // with each load.
    std::erase_if(_loaded, [](const std::weak_ptr<Ad>& old) { return old.expired(); });
    _loaded.push_back(ad);
    onResult({ad, std::nullopt});
  });
}

IBannerView& HouseAdMediation::CreateBanner(const std::string& placementName, engine::SceneObject& parent,
                                            BannerSize size, BannerLocation location) {
  auto& banner = engine::Instantiate(*_bannerAd, &parent).RequireComponent<HouseBanner>();
  banner.Owner().SetName(placementName);
  banner.Setup(*this, size, location);
  return banner;
}

void HouseAdMediation::Fetch(std::function<void(const std::optional<AdError>&)> onResult) {
  After(_loadSeconds, [this, onResult = std::move(onResult)] {
    // Before a successful start every load fails with code 100, whatever LoadError holds.
    onResult(_isStarted ? Faults.LoadError : AdError{kNotStarted, "the ad network has not been started"});
  });
}

void HouseAdMediation::ExpireLoadedAds() {
  // The list is emptied before a handler runs, so that a change to _loaded can't disturb the loop.
  for (const std::weak_ptr<Ad>& loaded : std::exchange(_loaded, {})) {
    const std::shared_ptr<Ad> ad = loaded.lock();
    // Marks and tests in one step: an ad already shown or invalidated isn't reported, and OnExpire
    // finds its ad already spent.
    if (ad && !std::exchange(ad->IsSpent, true)) ad->Request.OnExpire(*ad);
  }
}

void HouseAdMediation::After(float realSeconds, std::function<void()> action) {
  engine::StartRoutine(*this, RunAfter(realSeconds, std::move(action)));
}

// An ad that finds another on the screen waits for that one to close.
engine::Routine HouseAdMediation::PresentInTurn(std::shared_ptr<Ad> ad,
                                                std::function<void(const AdShowResult&)> onResult) {
  // Even with a free screen the result comes a frame later, never inside Show.
  co_await engine::NextFrame{};
  while (_onScreen && _onScreen != ad) co_await engine::NextFrame{};
  onResult(Present(ad));
}

AdShowResult HouseAdMediation::Present(const std::shared_ptr<Ad>& ad) {
  AdShowResult shown{std::nullopt, "creative: " + _fullscreenAd->Name()};
  // Showing the ad that is already on the screen succeeds without a second screen. This has to
  // precede the IsSpent test, which that ad would fail.
  if (ad == _onScreen) return shown;
  if (Faults.ShowError) return {Faults.ShowError, {}};
  if (ad->IsSpent) return {AdError{kAdIsSpent, "the ad can no longer be shown"}, {}};

  auto& screen = engine::Instantiate(*_fullscreenAd, &Owner()).RequireComponent<HouseAdScreen>();
  screen.Play(ad->Request.OnReward != nullptr);
  screen.Clicked.Subscribe(*this, [ad] { ad->Request.OnClick(*ad); });
  screen.Closed.Subscribe(*this, [this](bool wasWatched) { Dismiss(wasWatched); });
  // Set together with _onScreen before OnImpression is called, so that the handler can't find the
  // ad still unspent.
  ad->IsSpent = true;
  _onScreen = ad;
  ad->Request.OnImpression(*ad);
  return shown;
}

// The reward waits for the close, because the game resumes as soon as it hears of one.
void HouseAdMediation::Dismiss(bool wasWatched) {
  // Cleared first, so that the handlers below find the screen free; the local pointer keeps the ad
  // alive through them.
  const std::shared_ptr<Ad> ad = std::exchange(_onScreen, nullptr);
  if (wasWatched && ad->Request.OnReward && !Faults.RewardIsLost) {
    if (Faults.RewardDelay) {
      // With a RewardDelay of 2, OnClose is called now and OnReward two seconds later; the lambda
      // keeps the ad until then.
      After(*Faults.RewardDelay, [ad] { ad->Request.OnReward(*ad); });
    } else {
      ad->Request.OnReward(*ad);
    }
  }
  ad->Request.OnClose(*ad, Faults.CloseError);
}

}  // namespace sdk
