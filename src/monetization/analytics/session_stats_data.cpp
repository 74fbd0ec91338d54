/*
 * Converts session statistics to a binary record stream and back, and does the date arithmetic
 * around them. Encoding writes the record through NrbfWriter in a fixed order; decoding lets
 * NrbfDocument parse the whole stream, then picks the members out by name and throws NrbfError
 * where one doesn't fit. Dates are counted in ticks of 100 nanoseconds and carry a kind. The class
 * and member names are part of the stored data: once one that decoding checks is changed, streams
 * written earlier can't be read.
 */
#include "monetization/analytics/session_stats_data.h"

#include <fmt/format.h>

#include <string_view>

#include "monetization/analytics/nrbf.h"

namespace monetization {
namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// 24 hours of 36,000,000,000 ticks each, or 864,000,000,000.
constexpr std::int64_t kTicksPerDay = TickDuration(std::chrono::days(1)).count();
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // the end of the year 9999
// The largest value of 62 bits is about 4.6 * 10^18, well above kMaxTicks, so a valid date never
// reaches the bits of the kind.
constexpr unsigned kTickBits = 62;                             // the kind takes the two above them

constexpr std::string_view kLibrary =
    "UAnalytics.Trackers.UserSessionStatsTracker, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kStatsClass = "UAnalytics.Trackers.UserSessionStatsTracker.UserSessionStatsData";
constexpr std::string_view kGuidClass = "System.Guid";
// The list's name goes on with the library of its element type, which varies from writer to writer.
constexpr std::string_view kListClassStart = "System.Collections.Generic.List`1[[System.DateTime";
constexpr std::string_view kListClassEnd =
    ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

// An object that is written in place, and never referred to, has a negative id.
enum ObjectId : std::int32_t { kStatsId = 1, kLibraryId = 2, kGuidId = -3, kListId = 4, kItemsId = 5 };

// A GUID is stored as numbers, each made of the next few of its bytes, highest first.
struct GuidField {
  const char* Name;
  NrbfPrimitive Type = NrbfPrimitive::Byte;
  std::size_t Size = 1;
};
// The sizes add up to 16 bytes (4 + 2 + 2 + 8 * 1). The order matters, as WriteGuid and ReadGuid
// go through the GUID's bytes in step with this table.
constexpr std::array<GuidField, 11> kGuidFields{{{"_a", NrbfPrimitive::Int32, 4},
                                                 {"_b", NrbfPrimitive::Int16, 2},
                                                 {"_c", NrbfPrimitive::Int16, 2},
                                                 {"_d"},
                                                 {"_e"},
                                                 {"_f"},
                                                 {"_g"},
                                                 {"_h"},
                                                 {"_i"},
                                                 {"_j"},
                                                 {"_k"}}};

// The ticks must lie between 0 and kMaxTicks: the upper bits of a negative count would run into
// the kind.
std::uint64_t ToBits(DateTime date) {
  return static_cast<std::uint64_t>(date.Ticks) | static_cast<std::uint64_t>(date.Kind) << kTickBits;
}

DateTime ToDateTime(std::uint64_t bits) {
  const auto ticks = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << kTickBits) - 1));
  // The 62 bits can hold more than the calendar does, so a damaged date is caught here.
  if (ticks > kMaxTicks) throw NrbfError("a date is out of range");
  return {ticks, static_cast<DateTimeKind>(bits >> kTickBits)};
}

void WriteGuid(NrbfWriter& writer, const Guid& guid) {
  std::vector<NrbfMember> members;
  members.reserve(kGuidFields.size());
  for (const GuidField& field : kGuidFields) members.push_back({field.Name, NrbfKind::Primitive, field.Type});
  writer.SystemClass(kGuidId, kGuidClass, members);

  std::size_t next = 0;
  for (const GuidField& field : kGuidFields) {
    std::uint64_t bits = 0;
    // The bytes 00 11 22 33 become the number 0x00112233. The writer stores numbers lowest byte
    // first, so the stream holds 33 22 11 00.
    for (std::size_t i = 0; i < field.Size; ++i) bits = bits << 8U | guid.Bytes[next++];
    writer.Primitive(field.Type, bits);
  }
}

Guid ReadGuid(const NrbfObject* object) {
  if (object == nullptr || object->ClassName != kGuidClass) throw NrbfError("the user id is not a GUID");
  Guid guid;
  std::size_t next = 0;
  for (const GuidField& field : kGuidFields) {
    const std::uint64_t bits = NrbfDocument::Bits(*object, field.Name, field.Type);
    // Undoes the loop in WriteGuid: the highest byte of each number is taken first, with i running
    // from Size - 1 down to 0.
    for (std::size_t i = field.Size; i-- > 0;) guid.Bytes[next++] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
  return guid;
}

// The list holds just a reference to its array, which follows as a record of its own. The two use
// the same id, kItemsId, and the array has to be written after the list's three values are
// complete.
void WriteDates(NrbfWriter& writer, std::string_view listClass, const std::vector<DateTime>& dates) {
  const std::array<NrbfMember, 3> members{
      {{"_items", NrbfKind::PrimitiveArray, NrbfPrimitive::DateTime}, {"_size"}, {"_version"}}};
  writer.SystemClass(kListId, listClass, members);
  writer.Reference(kItemsId);
  writer.Primitive(NrbfPrimitive::Int32, dates.size());
  writer.Primitive(NrbfPrimitive::Int32, dates.size());  // the version counts changes, and dates are only added

  std::vector<std::uint64_t> items;
  items.reserve(dates.size());
  for (const DateTime date : dates) items.push_back(ToBits(date));
  writer.Array(kItemsId, NrbfPrimitive::DateTime, items);
}

std::vector<DateTime> ReadDates(const NrbfDocument& document, const NrbfObject* list) {
  // No list at all is read as an empty history, whereas a list without an array is an error.
  if (list == nullptr) return {};
  const NrbfObject* items = list->ClassName.starts_with(kListClassStart) ? document.Follow(*list, "_items") : nullptr;
  if (items == nullptr || items->ElementType != NrbfPrimitive::DateTime) {
    throw NrbfError("the launch history is not a list of dates");
  }
  // The array may be longer than the list: the rest is spare capacity.
  const std::uint64_t size = NrbfDocument::Bits(*list, "_size", NrbfPrimitive::Int32);
  // The size is compared as unsigned bits, so a negative one shows up as a huge number and is
  // refused here too.
  if (size > items->Values.size()) throw NrbfError("the launch history is longer than its array");

  std::vector<DateTime> dates;
  dates.reserve(size);
  for (std::size_t i = 0; i < size; ++i) dates.push_back(ToDateTime(items->Values[i]));
  return dates;
}

}  // namespace

// Puts hyphens before bytes 4, 6, 8 and 10, which gives groups of 8, 4, 4, 4 and 12 lowercase
// digits, 36 characters in all.
std::string Guid::ToString() const {
  std::string text;
  for (std::size_t i = 0; i < Bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += fmt::format("{:02x}", Bytes[i]);
  }
  return text;
}

// One microsecond is ten ticks, so the conversion is exact: a second adds 10,000,000 ticks.
DateTime DateTime::FromUnixTime(std::chrono::microseconds sinceEpoch, DateTimeKind kind) {
  return {UnixEpoch.Ticks + TickDuration(sinceEpoch).count(), kind};
}

DateTime DateTime::Midnight() const { return {Ticks - Ticks % kTicksPerDay, Kind}; }

// The division drops the fraction towards zero, so twelve hours before the epoch still gives day
// 0.
int DaysSinceUnixEpoch(DateTime date) { return static_cast<int>((date.Ticks - UnixEpoch.Ticks) / kTicksPerDay); }

std::string StringDate(DateTime date) {
  // Going back to midnight first leaves whole days to divide, so a date before the epoch falls on
  // its own day. Day 31 is printed as "1970.02.01".
  const std::chrono::year_month_day day{std::chrono::sys_days(std::chrono::days(DaysSinceUnixEpoch(date.Midnight())))};
  return fmt::format("{}.{:02}.{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                     static_cast<unsigned>(day.day()));
}

// The values must follow the class in the order of the members array. The GUID is written in place
// as the first of them; the list is only referred to, and comes after the record is complete.
std::vector<std::uint8_t> EncodeSessionStats(const UserSessionStatsData& stats) {
  const std::string listClass = fmt::format("{}{}", kListClassStart, kListClassEnd);
  const std::array<NrbfMember, 4> members{{
      {.Name = "UserID", .Kind = NrbfKind::SystemClass, .ClassName = std::string(kGuidClass)},
      {.Name = "AppLaunches", .Primitive = NrbfPrimitive::Int32},
      {.Name = "FirstLaunchDate", .Primitive = NrbfPrimitive::DateTime},
      {.Name = "LaunchCalendarDaysHistory", .Kind = NrbfKind::SystemClass, .ClassName = listClass},
  }};

  NrbfWriter writer(kStatsId);
  writer.Library(kLibraryId, kLibrary);
  writer.Class(kStatsId, kStatsClass, members, kLibraryId);
  WriteGuid(writer, stats.UserID);
  writer.Primitive(NrbfPrimitive::Int32, static_cast<std::uint32_t>(stats.AppLaunches));
  writer.Primitive(NrbfPrimitive::DateTime, ToBits(stats.FirstLaunchDate));
  writer.Reference(kListId);
  WriteDates(writer, listClass, stats.LaunchCalendarDaysHistory);
  return writer.Finish();
}

// The order of members in the stream doesn't matter here. A null user id is an error, while a null
// history is accepted.
UserSessionStatsData DecodeSessionStats(std::span<const std::uint8_t> bytes) {
  const NrbfDocument document(bytes);
  const NrbfObject& root = document.Root();
  if (root.ClassName != kStatsClass) throw NrbfError("the stream holds a record of another type");

  UserSessionStatsData stats;
  stats.UserID = ReadGuid(document.Follow(root, "UserID"));
  // The cast restores the sign, so a stored FF FF FF FF becomes -1 and is refused below.
  stats.AppLaunches = static_cast<std::int32_t>(NrbfDocument::Bits(root, "AppLaunches", NrbfPrimitive::Int32));
  if (stats.AppLaunches < 0) throw NrbfError("the launch count is negative");
  stats.FirstLaunchDate = ToDateTime(NrbfDocument::Bits(root, "FirstLaunchDate", NrbfPrimitive::DateTime));
  stats.LaunchCalendarDaysHistory = ReadDates(document, document.Follow(root, "LaunchCalendarDaysHistory"));
  return stats;
}

}  // namespace monetization
