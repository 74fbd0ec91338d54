#include "monetization/analytics/user_session.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "engine/storage/save_folder.h"
#include "monetization/analytics/analytics_facade.h"

namespace monetization {
namespace {

struct SessionState {
  std::optional<UserSessionStatsData> StatsData;
};

DateTime ToDateTime(engine::Clock::TimePoint reading, DateTimeKind kind) {
  return DateTime::FromUnixTime(std::chrono::floor<std::chrono::microseconds>(reading.time_since_epoch()), kind);
}

DateTime Today() { return ToDateTime(engine::Time().UtcNow(), DateTimeKind::Utc).Midnight(); }

Guid RandomGuid() {
  Guid guid;
  for (std::uint8_t& byte : guid.Bytes) byte = static_cast<std::uint8_t>(engine::Rng().Next());
  guid.Bytes[6] = (guid.Bytes[6] & 0x0FU) | 0x40U;  // version 4: random
  guid.Bytes[8] = (guid.Bytes[8] & 0x3FU) | 0x80U;  // the standard variant
  return guid;
}

}  // namespace

void UserSessionStatsTracker::SubmitAppStartedEvent() {
  Record& record = UserSessionStatsData();
  RegisterAppStart(record);
  SubmitAppStartEvent(record);
  RegisterCurrentDateInLaunchHistory(record);
  SaveStatsData(record);
}

UserSessionStatsData& UserSessionStatsTracker::UserSessionStatsData() {
  std::optional<Record>& record = engine::Global<SessionState>().StatsData;
  if (!record) record = GetStatsData(GetSaveFilePath(SaveFileName));
  return *record;
}

bool UserSessionStatsTracker::IsDayZero() { return CalendarDaysFromFirstLaunch(UserSessionStatsData(), Today()) == 0; }

std::filesystem::path UserSessionStatsTracker::GetSaveFilePath(std::string_view saveFileName) {
  return engine::PersistentDataPath() / saveFileName;
}

UserSessionStatsData UserSessionStatsTracker::GetStatsData(const std::filesystem::path& saveFilePath) {
  if (std::optional<Record> loaded = TryLoadSaveData(saveFilePath)) return *loaded;
  Record fresh;
  fresh.UserID = RandomGuid();
  fresh.FirstLaunchDate = ToDateTime(engine::Time().LocalNow(), DateTimeKind::Local);
  return fresh;
}

std::optional<UserSessionStatsData> UserSessionStatsTracker::TryLoadSaveData(
    const std::filesystem::path& saveFilePath) {
  try {
    const std::optional<std::string> file = engine::ReadWholeFile(saveFilePath);
    if (!file) return std::nullopt;
    return DecodeSessionStats(std::vector<std::uint8_t>(file->begin(), file->end()));
  } catch (const std::runtime_error& failure) {
    engine::LogError("The session statistics in {} could not be read: {}", saveFilePath.string(), failure.what());
    return std::nullopt;
  }
}

// The save folder reports a failed write, and the start-up goes on.
void UserSessionStatsTracker::SaveStatsData(const Record& record) {
  const std::vector<std::uint8_t> bytes = EncodeSessionStats(record);
  engine::Saves().Write(SaveFileName, std::string(bytes.begin(), bytes.end()));
}

void UserSessionStatsTracker::RegisterAppStart(Record& record) {
  if (record.AppLaunches < std::numeric_limits<std::int32_t>::max()) ++record.AppLaunches;
}

void UserSessionStatsTracker::SubmitAppStartEvent(const Record& record) {
  const EventCodes& codes = AnalyticsFacade::DefaultEventCodes();
  const UserSessionPropertyCodes& keys = codes.UserSessionPropertyCodes;
  AnalyticsFacade::SubmitEvent(codes.UserSessionTrackingCodes.AppStart,
                               EventArgs{{keys.UserID, record.UserID.ToString()},
                                         {keys.FirstLaunchDate, StringDate(record.FirstLaunchDate)},
                                         {keys.AppLaunches, record.AppLaunches},
                                         {keys.DaysInGame, CalendarDaysFromFirstLaunch(record, Today())}});
}

void UserSessionStatsTracker::RegisterCurrentDateInLaunchHistory(Record& record) {
  std::vector<DateTime>& history = record.LaunchCalendarDaysHistory;
  const DateTime today = Today();
  if (std::none_of(history.begin(), history.end(), [&](DateTime day) { return day.Ticks == today.Ticks; })) {
    history.push_back(today);
  }
}

// The first launch is a local date and today a UTC one, so east of Greenwich today can be the day before.
int UserSessionStatsTracker::CalendarDaysFromFirstLaunch(const Record& record, DateTime currentDate) {
  return std::max(0, DaysSinceUnixEpoch(currentDate) - DaysSinceUnixEpoch(record.FirstLaunchDate));
}

}  // namespace monetization
