// Once per start: reports who is playing, by a random id, and for how long they have been.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "monetization/analytics/session_stats_data.h"

namespace monetization {

class UserSessionStatsTracker {
 public:
  static constexpr std::string_view SaveFileName = "ovtusst";

  // Counts this launch, submits the app-start event and saves the record. The start-up calls it once.
  static void SubmitAppStartedEvent();

  // Read on first use. A file that is missing gives a fresh record, and so, with a logged error, does a damaged one,
  // which is kept aside. A file that can't be read now, for want of permission, file handles or memory or for an error
  // of the disk, is left as it is, and not written in this run.
  static monetization::UserSessionStatsData& UserSessionStatsData();

  static bool IsDayZero();

 private:
  using Record = monetization::UserSessionStatsData;

  static std::filesystem::path GetSaveFilePath(std::string_view saveFileName);
  static Record GetStatsData(const std::filesystem::path& saveFilePath);
  static std::optional<Record> TryLoadSaveData(const std::filesystem::path& saveFilePath);
  static std::optional<Record> KeepAside(const std::filesystem::path& saveFilePath, std::string_view failure);
  static void LeaveAsTheyAre(const std::filesystem::path& saveFilePath, std::string_view failure);
  static void SaveStatsData(const Record& record);

  static void RegisterAppStart(Record& record);
  static void SubmitAppStartEvent(const Record& record);
  static void RegisterCurrentDateInLaunchHistory(Record& record);
  static int CalendarDaysFromFirstLaunch(const Record& record, DateTime currentDate);
};

}  // namespace monetization
