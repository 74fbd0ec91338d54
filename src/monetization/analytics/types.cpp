/*
 * Tells the engine which analytics types content may use, what to call on load and which
 * preferences to check, all in one function.
 */
#include "monetization/analytics/types.h"

#include "engine/content/registry.h"
#include "engine/storage/preferences.h"
#include "monetization/analytics/ad_events.h"
#include "monetization/analytics/analytics_facade.h"
#include "monetization/analytics/level_progression.h"
#include "monetization/analytics/sdk_bridge.h"

namespace monetization {

void RegisterAnalyticsTypes(engine::TypeRegistry& types) {
  types.AddAll<EventCodesSO, SdkEventSubmitterDecoratorFactory, UAnalyticsProviderFactory>();
  types.AddLoadHook(AnalyticsFacade::Init);
  types.AddLoadHook(LevelProgressionTracker::Init);
  types.AddLoadHook(UAnalyticsBinder::Bind);
  // Both keys get the same rule: a value stored under them has to be an int.
  for (const std::string_view key : {LastTrackedLevelNumberSaveKey, LastTrackedRunAttemptSaveKey}) {
    engine::AddPreferenceCheck(std::string(key), engine::RequireStoredAs<int>);
  }
}

}  // namespace monetization
