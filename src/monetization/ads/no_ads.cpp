/*
 * Keeps the no-ads switch in memory and stores it as 1 or 0 in the preferences.
 */
#include "monetization/ads/no_ads.h"

#include "engine/storage/preferences.h"

namespace monetization {

void DefaultNoAdsStateHolder::SetNoAds(bool noAdsEnable, bool autoSave) {
  _noAdsEnabled = noAdsEnable;
  if (autoSave) Save();
}

// Any stored value other than 1 reads as off.
void DefaultNoAdsStateHolder::Load() { _noAdsEnabled = engine::Preferences().GetInt(_noAdsSaveKey) == 1; }

void DefaultNoAdsStateHolder::Save() const {
  engine::Preferences().SetInt(_noAdsSaveKey, _noAdsEnabled ? 1 : 0);
  engine::Preferences().Flush();
}

}  // namespace monetization
