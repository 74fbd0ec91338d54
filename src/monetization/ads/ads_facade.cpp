/*
 * Builds the ad service on first need and passes the game's static calls on to it. Init puts the
 * folder's templates under one kept host object, picks the ad and analytics providers, creates the
 * service and then its show rule and banner switches; the order matters, since later steps search
 * the host or take the service. AdsState is shared by all of this: UAdsInstance and
 * ConditionalShowInterstitial run Init before they read it, while Config fills just its own field.
 * DeInit empties the state, so the next call that needs the service builds it anew.
 */
#include "monetization/ads/ads_facade.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/content/library.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "monetization/ads/ad_screens.h"
#include "monetization/ads/ads_service.h"
#include "monetization/ads/banner_switches.h"
#include "monetization/ads/show_rule.h"

namespace monetization {
namespace {

struct AdsState {
  std::optional<UAdsConfig> Config;
  std::unique_ptr<UAds> Service;  // set once it is initialised
  std::unique_ptr<IInterstitialShowDecider> ShowDecider;
  engine::Ref<engine::SceneObject> Host;  // holds the instances of the folder's templates, in load order
  engine::Ref<IAdsProvider> Provider;
};

AdsState& State() { return engine::Global<AdsState>(); }

// The folder's data assets win over the components of its templates.
template <class Interface>
Interface* FindInFolder(const engine::SceneObject& host) {
  // The host is searched just when the folder has no matching asset, so Init must instantiate the
  // templates before the first lookup. The result is null when neither place has one.
  const std::vector<Interface*> assets = engine::Content().LoadResources<Interface>(ResourcesSubforlder);
  return assets.empty() ? host.GetComponentInChildren<Interface>() : assets.front();
}

engine::Ref<IAdsProvider> CreateProvider(IAdsProviderFactory* factory, engine::SceneObject& host) {
  // With no factory the fake provider goes onto the host itself, so the service has a provider to
  // talk to even when the folder is empty.
  if (factory == nullptr) return host.AddComponent<FakeAdsProvider>();
  return factory->CreateProvider();
}

engine::Ref<IAdsProvider> CreateExplicitProvider(engine::Ref<engine::Asset> source, engine::SceneObject& host) {
  try {
    if (const auto* original = source.As<engine::Template>()) {
      // A template without a factory ends up with the fake provider, which counts as a result:
      // ChooseProvider then does not search the folder.
      return CreateProvider(original->Root().GetComponentInChildren<AMBAdsProviderFactory>(), host);
    }
    // The cast to a reference throws std::bad_cast for an asset that is no factory. The catch
    // turns that into null, and ChooseProvider goes on to the folder.
    return dynamic_cast<IAdsProviderFactory&>(*source).CreateProvider();
  } catch (const std::exception&) {
    engine::LogInfo(
        "No valid explicit ads provider present in config. Loading ads provider from Resources/UAds/ folder.");
    return nullptr;
  }
}

engine::Ref<IAdsProvider> ChooseProvider(const UAdsConfig& config, engine::SceneObject& host) {
  if (config.defaultAdsProvider) {
    if (const auto provider = CreateExplicitProvider(config.defaultAdsProvider, host)) return provider;
  }
  return CreateProvider(FindInFolder<IAdsProviderFactory>(host), host);
}

std::shared_ptr<IAnalyticsProvider> ChooseAnalyticsProvider(const engine::SceneObject& host) {
  auto* factory = FindInFolder<IAnalyticsProviderFactory>(host);
  return factory != nullptr ? factory->CreateProvider() : std::make_shared<NoAnalyticsProvider>();
}

// The handlers hold a plain pointer to the decider. Returning the unique_ptr moves the ownership
// and not the object, so the pointer stays good for as long as AdsState keeps the decider.
std::unique_ptr<IInterstitialShowDecider> CreateShowDecider(UAds& ads, const InterstitialShowDeciderConfig& config) {
  auto decider = std::make_unique<DefaultInterstitialShowDecider>(ads, config);
  ads.OnShowRewarded.Subscribe(ads, [rule = decider.get()](bool /*hasReward*/) { rule->ResetTimer(); });
  ads.OnShowInterstitial.Subscribe(ads, [rule = decider.get()] { rule->ResetTimer(); });
  return decider;
}

}  // namespace

void UAdsFacade::Init() {
  AdsState& state = State();
  // The service doubles as the mark that Init has run, which makes repeated calls cheap and keeps
  // a second host from being created.
  if (state.Service) return;
  const UAdsConfig& config = Config();

  engine::SceneObject& host = engine::SceneObject::Create("[Ads]");
  engine::Scenes().KeepAcrossLoads(host);
  state.Host = host;
  for (const auto* original : engine::Content().LoadResources<engine::Template>(ResourcesSubforlder)) {
    engine::Instantiate(*original, &host);
  }

  state.Provider = ChooseProvider(config, host);
  std::shared_ptr<IAnalyticsProvider> analytics = ChooseAnalyticsProvider(host);
  auto noAds = std::make_unique<DefaultNoAdsStateHolder>(NoAdsSaveKey);
  noAds->Load();
  state.Service =
      std::make_unique<UAds>(*state.Provider, std::move(analytics), config, std::move(noAds),
                             FindInFolder<IAdCountdown>(host), host.GetComponentInChildren<WaitingForRewardedUI>());
  state.ShowDecider = CreateShowDecider(*state.Service, config.InterstitialShowDeciderConfig);

  BannerStateSwitcherOnStart::AddNewTo(host, config.EnableBannerOnStart, *state.Service)
      .SetOnCompleteBehaviour(false, true);
  MRECStateSwitcherOnStart::AddNewTo(host, config.EnableMRECOnStart, *state.Service)
      .SetOnCompleteBehaviour(false, true);
}

void UAdsFacade::DeInit() {
  AdsState& state = State();
  // A provider made by a factory may sit on an object of its own, outside the host, so destroying
  // the host alone could leave it behind.
  if (state.Provider) state.Provider->Owner().Destroy();
  if (state.Host) state.Host->Destroy();
  state = {};
}

UAds& UAdsFacade::UAdsInstance() {
  Init();
  return *State().Service;
}

const UAdsConfig& UAdsFacade::Config() {
  std::optional<UAdsConfig>& config = State().Config;
  if (!config) {
    const auto assets = engine::Content().LoadResources<UAdsConfigSO>(ResourcesSubforlder);
    // The first asset wins and is copied, so later changes to it go unnoticed until DeInit clears
    // the copy. An empty folder gives the defaults of the struct.
    config = assets.empty() ? UAdsConfig{} : assets.front()->UAdsConfig;
  }
  return *config;
}

bool UAdsFacade::NoAdsEnabled() { return UAdsInstance().NoAdsEnabled(); }

void UAdsFacade::SetNoAds(bool noAdsEnabled) { UAdsInstance().SetNoAds(noAdsEnabled); }

bool UAdsFacade::RewardedAvailable() { return UAdsInstance().RewardedAvailable(); }

bool UAdsFacade::InterstitialAvailable() { return UAdsInstance().InterstitialAvailable(); }

void UAdsFacade::ShowRewarded(const std::string& rewardedPlacement, std::function<void(bool)> onComplete,
                              const std::string& interstitialPlacement) {
  UAdsInstance().ShowRewarded(rewardedPlacement, std::move(onComplete), interstitialPlacement, false);
}

void UAdsFacade::ShowRewarded(const std::string& rewardedPlacement, std::function<void()> onGetReward,
                              const std::string& interstitialPlacement) {
  // The null pointer becomes an empty onNoReward, which picks the overload with two callbacks and
  // makes a missing reward pass silently.
  ShowRewarded(rewardedPlacement, std::move(onGetReward), nullptr, interstitialPlacement);
}

void UAdsFacade::ShowRewarded(const std::string& rewardedPlacement, std::function<void()> onGetReward,
                              std::function<void()> onNoReward, const std::string& interstitialPlacement) {
  const auto onComplete = [onGetReward = std::move(onGetReward), onNoReward = std::move(onNoReward)](bool hasReward) {
    if (const auto& action = hasReward ? onGetReward : onNoReward) action();
  };
  // The lambda takes a bool, so it can match just the overload with the bool completion, and the
  // call does not come back here.
  ShowRewarded(rewardedPlacement, onComplete, interstitialPlacement);
}

void UAdsFacade::ShowInterstitial(const std::string& interstitialPlacement, std::function<void()> onComplete,
                                  const std::string& rewardedPlacement) {
  UAdsInstance().ShowInterstitial(interstitialPlacement, std::move(onComplete), rewardedPlacement, false);
}

void UAdsFacade::ConditionalShowInterstitial(int currentLevel, const std::string& interstitialPlacement,
                                             std::function<void()> onComplete, const std::string& rewardedPlacement) {
  // The decider is read straight from the state, without UAdsInstance, and would be null before
  // Init.
  Init();
  State().ShowDecider->TryShowInterstitial(currentLevel, interstitialPlacement, std::move(onComplete),
                                           rewardedPlacement);
}

void UAdsFacade::SetBanner(bool bannerEnabled) { UAdsInstance().SetBanner(bannerEnabled); }

void UAdsFacade::SetMRECAds(bool mrecAdsEnabled) { UAdsInstance().SetMREC(mrecAdsEnabled); }

}  // namespace monetization
