// Analytics of the level cycle: which level is played, how often it was started, and how each run ended.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "monetization/analytics/event_submitter.h"

namespace monetization {

inline constexpr std::string_view LastTrackedLevelNumberSaveKey = "ov_t_lp_last_tracker_level";
inline constexpr std::string_view LastTrackedRunAttemptSaveKey = "ov_t_lp_last_run_attempt";

struct LevelProgressionDataHolder {
  int CurrentLevelNumber = 1;  // counts from 1
  std::string CurrentLevelName = "not_specified";
  std::string CurrentLocationName = "not_specified";
  std::string CurrentLevelType = "not_specified";
  int CurrentLevelRunAttempts = 0;  // starts of this level, over all runs of the game
  engine::Clock::TimePoint LevelStartTime = engine::Time().UtcNow();
};

class LevelProgressionTracker {
 public:
  static void Init();
  static void DeInit();
  static LevelProgressionDataHolder& DataHolder();

  // The count of attempts carries on if this is the level that was tracked last, and starts again otherwise.
  static void SetCurrentLevelNumber(int value);
  static void SetCurrentLevelName(std::string value);
  static void SetCurrentLocationName(std::string value);
  static void SetCurrentLevelType(std::string value);

  static void SubmitLevelStartedEvent();
  static void SubmitLevelFailedEvent();
  static void SubmitLevelCompletedEvent();
  static void SubmitLevelRestartedEvent();

  // What every event that ends a run carries: the level, the attempt and the whole seconds since its start.
  static EventArgs RunEndArgs();
};

}  // namespace monetization
