/*
 * Registers the ad components and assets with the engine, together with a content rule, a load
 * hook and a check on the stored no-ads state. The rule, CheckCountdown, compares each ads config
 * with the screens that FolderHasCountdown finds.
 */
#include "monetization/ads/types.h"

#include "engine/content/check.h"
#include "engine/content/library.h"
#include "engine/content/registry.h"
#include "engine/storage/preferences.h"
#include "monetization/ads/ad_screens.h"
#include "monetization/ads/ads_facade.h"
#include "monetization/ads/banner_switches.h"
#include "monetization/ads/consent_dialog.h"
#include "monetization/ads/mediation_provider.h"
#include "monetization/ads/no_ads.h"

namespace monetization {
namespace {

// Either form counts: a countdown asset itself, or a template with the countdown component in its
// object tree.
bool FolderHasCountdown() {
  for (const auto* asset : engine::Content().LoadResources<engine::Asset>(ResourcesSubforlder)) {
    if (dynamic_cast<const ASOAdCountdown*>(asset) != nullptr) return true;
    const auto* original = dynamic_cast<const engine::Template*>(asset);
    if (original != nullptr && original->Root().GetComponentInChildren<AMBAdCountdown>() != nullptr) return true;
  }
  return false;
}

void CheckCountdown(engine::ContentCheck& check) {
  for (const auto* config : check.Assets<UAdsConfigSO>()) {
    // The folder is searched only for a config that wants a countdown, since `||` stops at the
    // first true operand.
    check.Expect(!config->UAdsConfig.WantsCountdown() || FolderHasCountdown(), *config,
                 "a countdown time is set, but the folder has no countdown screen");
  }
}

}  // namespace

void RegisterAdsTypes(engine::TypeRegistry& types) {
  types.AddAll<UAdsConfigSO, MediationSDKProvider, MediationSDKProviderFactory, AdCountdownUI, WaitingForRewardedUI,
               BannerStateSwitcher, MRECStateSwitcher, BannerStateSwitcherOnStart, MRECStateSwitcherOnStart,
               ConsentDialog>();
  types.AddRule(CheckCountdown);
  types.AddLoadHook(UAdsFacade::Init);
  // A no-ads state of another type would read as ads shown again.
  engine::AddPreferenceCheck(std::string(NoAdsSaveKey), engine::RequireStoredAs<int>);
}

}  // namespace monetization
