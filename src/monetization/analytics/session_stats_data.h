// What is remembered about the player's launches, and its stored form: one [MS-NRBF] record.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace monetization {

struct Guid {
  std::array<std::uint8_t, 16> Bytes{};  // in the order in which the text shows them

  // Lower-case hexadecimal digits in groups of 8-4-4-4-12.
  std::string ToString() const;
  bool operator==(const Guid&) const = default;
};

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalRepeatedHour = 3 };

// A reading of a clock. The kind says which clock; nothing converts between kinds.
struct DateTime {
  std::int64_t Ticks = 0;  // 100 ns steps since 0001-01-01
  DateTimeKind Kind = DateTimeKind::Unspecified;

  static DateTime FromUnixTime(std::chrono::microseconds sinceEpoch, DateTimeKind kind);
  DateTime Midnight() const;
  bool operator==(const DateTime&) const = default;
};

inline constexpr DateTime UnixEpoch{621'355'968'000'000'000, DateTimeKind::Utc};

// Whole days from 1970-01-01 to the clock reading as it stands.
int DaysSinceUnixEpoch(DateTime date);
// For example "2024.03.07".
std::string StringDate(DateTime date);

struct UserSessionStatsData {
  Guid UserID;
  std::int32_t AppLaunches = 0;
  DateTime FirstLaunchDate;                         // local time
  std::vector<DateTime> LaunchCalendarDaysHistory;  // the UTC midnight of each day with a launch

  bool operator==(const UserSessionStatsData&) const = default;
};

std::vector<std::uint8_t> EncodeSessionStats(const UserSessionStatsData& stats);
// Throws NrbfError for anything but this record.
UserSessionStatsData DecodeSessionStats(std::span<const std::uint8_t> bytes);

}  // namespace monetization
