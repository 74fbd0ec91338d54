/*
 * Keeps track of the current level and its attempts, and reports starts and ends through
 * AnalyticsFacade. The game sets the level's number and descriptions first, then submits a start,
 * then a failure, completion or restart. Those end events share RunEndArgs, which measures from
 * the last start. The level number and attempt count are also saved in the preferences, so
 * counting resumes after a new launch.
 */
#include "monetization/analytics/level_progression.h"

#include <chrono>
#include <limits>
#include <optional>
#include <utility>

#include "engine/storage/preferences.h"
#include "monetization/analytics/analytics_facade.h"

namespace monetization {
namespace {

// Returned when nothing is saved yet, so that a first level numbered 0 is not taken for one
// already tracked.
constexpr int kNoTrackedLevel = -1;

struct LevelTrackerState {
  std::optional<LevelProgressionDataHolder> DataHolder;
};

LevelTrackerState& State() { return engine::Global<LevelTrackerState>(); }

const LevelProgressionEventCodes& Codes() { return AnalyticsFacade::DefaultEventCodes().LevelProgressionEventCodes; }

const LevelProgressionPropertyCodes& Keys() {
  return AnalyticsFacade::DefaultEventCodes().LevelProgressionPropertyCodes;
}

// The two values are saved together because the count means nothing without its level.
void SaveRunAttemptData(const LevelProgressionDataHolder& holder) {
  engine::Preferences().SetInt(LastTrackedLevelNumberSaveKey, holder.CurrentLevelNumber);
  engine::Preferences().SetInt(LastTrackedRunAttemptSaveKey, holder.CurrentLevelRunAttempts);
}

EventArgs LevelArgs(const LevelProgressionDataHolder& holder) {
  return {{Keys().LevelNumber, holder.CurrentLevelNumber},
          {Keys().LevelName, holder.CurrentLevelName},
          {Keys().LevelType, holder.CurrentLevelType},
          {Keys().LocationName, holder.CurrentLocationName}};
}

}  // namespace

void LevelProgressionTracker::Init() {
  if (!State().DataHolder) State().DataHolder = LevelProgressionDataHolder{};
}

// Clears only the memory. The saved count comes back when the same level number is set again.
void LevelProgressionTracker::DeInit() { State().DataHolder.reset(); }

LevelProgressionDataHolder& LevelProgressionTracker::DataHolder() {
  Init();
  return *State().DataHolder;
}

void LevelProgressionTracker::SetCurrentLevelNumber(int value) {
  LevelProgressionDataHolder& holder = DataHolder();
  holder.CurrentLevelNumber = value;
  // With level 7 and 3 attempts saved, setting 7 restores the 3 and the next start makes it 4.
  // Setting 8 resets the count to 0, and its first start makes it 1.
  if (engine::Preferences().GetInt(LastTrackedLevelNumberSaveKey, kNoTrackedLevel) == value) {
    holder.CurrentLevelRunAttempts = engine::Preferences().GetInt(LastTrackedRunAttemptSaveKey);
    return;
  }
  holder.CurrentLevelRunAttempts = 0;
  SaveRunAttemptData(holder);
}

// Name, location and type are not saved and do not change with the number, so set them again for a
// new level.
void LevelProgressionTracker::SetCurrentLevelName(std::string value) {
  DataHolder().CurrentLevelName = std::move(value);
}

void LevelProgressionTracker::SetCurrentLocationName(std::string value) {
  DataHolder().CurrentLocationName = std::move(value);
}

void LevelProgressionTracker::SetCurrentLevelType(std::string value) {
  DataHolder().CurrentLevelType = std::move(value);
}

void LevelProgressionTracker::SubmitLevelStartedEvent() {
  LevelProgressionDataHolder& holder = DataHolder();
  holder.LevelStartTime = engine::Time().UtcNow();
  // Stops at the largest int, because going past it is undefined behaviour.
  if (holder.CurrentLevelRunAttempts < std::numeric_limits<int>::max()) ++holder.CurrentLevelRunAttempts;
  // Saved at the start, so an attempt counts even if the game closes before the run ends.
  SaveRunAttemptData(holder);
  AnalyticsFacade::SubmitEvent(Codes().LevelStarted, LevelArgs(holder));
}

void LevelProgressionTracker::SubmitLevelFailedEvent() {
  AnalyticsFacade::SubmitEvent(Codes().LevelFailed, RunEndArgs());
}

void LevelProgressionTracker::SubmitLevelCompletedEvent() {
  AnalyticsFacade::SubmitEvent(Codes().LevelCompleted, RunEndArgs());
}

void LevelProgressionTracker::SubmitLevelRestartedEvent() {
  AnalyticsFacade::SubmitEvent(Codes().LevelRestarted, RunEndArgs());
}

// Changes nothing, so a failure followed by a restart reports the same attempt twice, with the
// time still running from the same start.
EventArgs LevelProgressionTracker::RunEndArgs() {
  const LevelProgressionDataHolder& holder = DataHolder();
  // The cast drops fractions: 59.9 seconds become 59. The result means something only after a
  // start event has set LevelStartTime.
  const auto spent = std::chrono::duration_cast<std::chrono::seconds>(engine::Time().UtcNow() - holder.LevelStartTime);
  EventArgs args = LevelArgs(holder);
  args.emplace_back(Keys().AttemptRun, holder.CurrentLevelRunAttempts);
  args.emplace_back(Keys().TimeSpent, static_cast<int>(spent.count()));
  return args;
}

}  // namespace monetization
