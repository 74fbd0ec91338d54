// Everything about ads that can be tuned without code. Read it through UAdsFacade::Config.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/content/enum.h"

namespace monetization {

// The resource folder with the configuration, the provider factories and the two screens.
inline constexpr std::string_view ResourcesSubforlder = "UAds/";

// What a request for a full-screen ad does while no-ads is on.
enum class NoAdsAdUnitBehaviour {
  ShowAdAsUsual = 0,
  ExecuteAction = 1,  // shows nothing and completes at once, with the reward
  TotalSkip = 2,      // shows nothing and never completes
};
ENGINE_DESCRIBE_ENUM(NoAdsAdUnitBehaviour, ShowAdAsUsual, ExecuteAction, TotalSkip)

enum class BannerBehaviour { Enabled = 0, Disabled = 1 };
ENGINE_DESCRIBE_ENUM(BannerBehaviour, Enabled, Disabled)

struct NoAdsBehaviourConfig {
  NoAdsAdUnitBehaviour Interstitial = NoAdsAdUnitBehaviour::ExecuteAction;
  NoAdsAdUnitBehaviour Rewarded = NoAdsAdUnitBehaviour::ShowAdAsUsual;
  BannerBehaviour Banner = BannerBehaviour::Disabled;
  BannerBehaviour MREC = BannerBehaviour::Disabled;  // the medium-rectangle banner

  void Describe(engine::Fields& fields);
};

struct InterstitialShowDeciderConfig {
  float TimeBetweenAds = 30;  // seconds of real time since the last full-screen ad of either kind
  int MinLevelToShow = 2;     // levels count from 1 here
  bool IgnoreFirstCall = false;

  void Describe(engine::Fields& fields);
};

struct PlacementsConfig {
  std::string DefaultInterstitial = "default_inter";
  std::string DefaultRewarded = "default_rewarded";
  std::string DefaultBanner = "default_banner";
  std::string InterstitialOnFinish = "level_finish";
  std::string RewardedRespawn = "respawn";
  std::string GoldInStore = "get_gold_store";
  std::string GoldInLevel = "get_gold_gameplay";
  std::string SkinInStore = "get_skin_store";
  std::string SkinOnFinish = "get_skin_finish";
  std::string ExtraGoldOnFinish = "get_extra_gold_finish";
  std::string ItemUpgrade = "item_upgrade";
  std::string InsteadOfInterstitialSuffix = "_i";  // marks a rewarded ad that stands in for an interstitial
  std::string InsteadOfRewardedSuffix = "_r";      // and the other way round

  void Describe(engine::Fields& fields);
};

struct UAdsConfig {
  monetization::NoAdsBehaviourConfig NoAdsBehaviourConfig;
  monetization::InterstitialShowDeciderConfig InterstitialShowDeciderConfig;
  engine::Ref<engine::Asset> defaultAdsProvider;  // a factory, or a template with one; unset: look in the folder
  float CountdownBeforeInterstitialDurationSeconds = -1;
  PlacementsConfig DefaultPlacements;
  bool EnableBannerOnStart = true;
  bool EnableMRECOnStart = true;
  bool ShowWaitingScreenBetweenRewardClosedAndRewardGranted = true;
  bool PauseGameDuringWait = true;  // only together with UAdsPausesGameDuringAds
  float WaitTimeoutInSeconds = 3;   // of real time
  bool UseFakeAdsInEditor = true;   // accepted in content, without effect
  bool UseRewardedAndInterstitialAdsInterchangeably = false;
  bool UAdsPausesGameDuringAds = true;

  bool WantsCountdown() const;
  void Describe(engine::Fields& fields);
};

// Its file holds the record's fields at the top level.
class UAdsConfigSO final : public engine::Asset {
 public:
  monetization::UAdsConfig UAdsConfig;

  void Describe(engine::Fields& fields) override { UAdsConfig.Describe(fields); }
};

}  // namespace monetization
