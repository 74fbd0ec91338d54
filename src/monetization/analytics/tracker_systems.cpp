/*
 * Watches for round states being entered and for levels being spawned, and passes them on to
 * LevelProgressionTracker and AnalyticsFacade. The first system updates the tracker's level number
 * and name before it submits anything in the same pass. The second calls UAnalyticsBinder::Bind at
 * the first spawn and logs the outcome in words.
 */
#include "monetization/analytics/tracker_systems.h"

#include <string_view>

#include "engine/core/log.h"
#include "monetization/analytics/ad_events.h"
#include "monetization/analytics/analytics_facade.h"
#include "monetization/analytics/level_progression.h"
#include "shell/levels/progression.h"

namespace monetization {
namespace {

std::string_view Explain(UAnalyticsBinder::Outcome outcome) {
  switch (outcome) {
    case UAnalyticsBinder::Outcome::AlreadyPresent:
      return "already required provider present, probably installed via UAnalyticsProviderFactory from resources "
             "folder";
    case UAnalyticsBinder::Outcome::Installed:
      return "no specific IAnalytics provider found in UAds instance, simply pass UAnalyticsProvider instead";
    case UAnalyticsBinder::Outcome::Wrapped:
      return "uads already contains some custom IAnalytics provider, wrap it into UAnalyticsProviderWrapper to keep "
             "both analytics providers";
  }
  // Reached only by a value outside the three cases; the log line then ends after its prefix.
  return {};
}

}  // namespace

void LevelProgressionAnalyticsEventsTracker::Run() {
  // Comes before the submissions, so that the tracker already has the new number if one of them
  // follows in this pass. With CurrentLevel() at 4 it is given 5.
  if (!_onNextLevelEnter.IsEmpty()) {
    LevelProgressionTracker::SetCurrentLevelNumber(shell::ProgressionInfo::CurrentLevel() + 1);
  }
  if (!_levelSpawnedSignal.IsEmpty()) DescribeSpawnedLevel();
  if (!_onEnterGamePlay.IsEmpty()) LevelProgressionTracker::SubmitLevelStartedEvent();
  if (!_onRoundCompleted.IsEmpty()) SubmitLevelCompletedEvent();
  if (!_onRoundFailed.IsEmpty()) LevelProgressionTracker::SubmitLevelFailedEvent();
  if (!_onRoundRestart.IsEmpty()) LevelProgressionTracker::SubmitLevelRestartedEvent();
}

// A level that is a scene has no asset, and keeps the name of the level before.
void LevelProgressionAnalyticsEventsTracker::DescribeSpawnedLevel() const {
  for (auto [entity, asset] : _addresableLevelAsset) LevelProgressionTracker::SetCurrentLevelName(asset.TargetAddres);
  LevelProgressionTracker::SetCurrentLocationName("non_specified");
  LevelProgressionTracker::SetCurrentLevelType("regular");
}

void LevelProgressionAnalyticsEventsTracker::SubmitLevelCompletedEvent() {
  // The tracker supplies only the arguments here: the event code is this class's own constant.
  AnalyticsFacade::SubmitEvent(LevelFinishEventCode, LevelProgressionTracker::RunEndArgs());
}

void UAnalyticsBinderSystem::Run() {
  if (_initialized || _spawned.IsEmpty()) return;
  // Set before the call, so that this system binds at most once. Bind is a load hook too, so it
  // can find its provider already present.
  _initialized = true;
  engine::LogInfo("<color=teal>AnalyticsBinder:</color> {}", Explain(UAnalyticsBinder::Bind()));
}

}  // namespace monetization
