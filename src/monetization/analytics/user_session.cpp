#include "monetization/analytics/user_session.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "monetization/analytics/analytics_facade.h"

namespace monetization {
namespace {

// Well above any real record, which grows by eight bytes for each day with a launch.
constexpr size_t kMaxFileSize = size_t{64} << 10;  // bytes

struct SessionState {
  std::optional<UserSessionStatsData> StatsData;
  bool IsWritable = true;  // false if the file could not be read and is still in place
};

DateTime ToDateTime(engine::Clock::TimePoint reading, DateTimeKind kind) {
  return DateTime::FromUnixTime(std::chrono::floor<std::chrono::microseconds>(reading.time_since_epoch()), kind);
}

DateTime Today() { return ToDateTime(engine::Time().UtcNow(), DateTimeKind::Utc).Midnight(); }

// From the system's randomness: the game's own stream would give two installs of one seed the same id, and would
// play differently depending on whether an id was drawn.
Guid RandomGuid() {
  Guid guid;
  for (std::size_t at = 0; at < guid.Bytes.size(); at += sizeof(std::uint64_t)) {
    const std::uint64_t bits = engine::SystemRandom();
    std::memcpy(&guid.Bytes[at], &bits, sizeof bits);
  }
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
    const std::optional<std::string> file = engine::ReadSavedFile(saveFilePath, kMaxFileSize);
    if (!file) return std::nullopt;
    return DecodeSessionStats(std::vector<std::uint8_t>(file->begin(), file->end()));
  } catch (const engine::UnusableSavedFile& failure) {
    return KeepAside(saveFilePath, failure.what());
  } catch (const std::system_error& failure) {
    LeaveAsTheyAre(saveFilePath, failure.code().message());
  } catch (const std::bad_alloc&) {
    LeaveAsTheyAre(saveFilePath, "there is not the memory to read them");
  } catch (const std::runtime_error& failure) {
    return KeepAside(saveFilePath, failure.what());
  }
  return std::nullopt;
}

// They are no worse for it, and so not to be written over.
void UserSessionStatsTracker::LeaveAsTheyAre(const std::filesystem::path& saveFilePath, std::string_view failure) {
  engine::LogError("The session statistics in {} can't be read ({}). They are left as they are.", saveFilePath.string(),
                   failure);
  engine::Global<SessionState>().IsWritable = false;
}

std::optional<UserSessionStatsData> UserSessionStatsTracker::KeepAside(const std::filesystem::path& saveFilePath,
                                                                       std::string_view failure) {
  const std::optional<std::filesystem::path> aside = engine::KeepAside(saveFilePath);
  engine::LogError("The session statistics in {} could not be read ({}), and are {}.", saveFilePath.string(), failure,
                   aside ? "kept aside as " + aside->filename().string() : std::string("left as they are"));
  engine::Global<SessionState>().IsWritable = aside.has_value();
  return std::nullopt;
}

// Not being able to count a launch is no reason to stop the start, nor a failure to save progress.
void UserSessionStatsTracker::SaveStatsData(const Record& record) {
  if (!engine::Global<SessionState>().IsWritable) return;
  const std::vector<std::uint8_t> bytes = EncodeSessionStats(record);
  const std::filesystem::path path = GetSaveFilePath(SaveFileName);
  try {
    engine::WriteFileAtomically(path, std::string(bytes.begin(), bytes.end()));
  } catch (const std::system_error& failure) {
    engine::LogError("The session statistics cannot be saved ({}). This launch will not be counted.", failure.what());
  }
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
