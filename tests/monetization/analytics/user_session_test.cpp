/*
 * Tests the session record of a user, first its binary format and then its life on disk. The
 * format tests spell the stream out by hand in Stream and compare it with the encoder and the
 * decoder, so a mistake shared by those two can't cancel itself out. The later tests start the
 * game at chosen times through Launch, then check the app_start events against the file ovtusst in
 * the save directory, also when that file is damaged, unreadable or can't be written.
 */
#include "monetization/analytics/user_session.h"

#include <chrono>

#include "../monetization_test.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "monetization/analytics/nrbf.h"
#include "support/process.h"

namespace monetization {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using namespace testing;

constexpr std::int64_t kMarch7 = 638'453'664'000'000'000;  // 2024-03-07 00:00, in ticks
// A tick is 100 nanoseconds, so an hour is 3,600 times 10,000,000 ticks.
constexpr std::int64_t kHour = 36'000'000'000;

// The lowest byte comes first, so 0x0102 in two bytes gives 02 01. The size may be 8 at most, as a
// longer shift would be undefined.
std::string LittleEndian(std::uint64_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string Int(std::int32_t value) { return LittleEndian(static_cast<std::uint32_t>(value), 4); }

// The kind fills the top two bits above 62 bits of ticks: kind 1, UTC, sets bit 62 and kind 2,
// local time, sets bit 63.
std::string Date(std::int64_t ticks, std::uint64_t kind) {
  return LittleEndian(static_cast<std::uint64_t>(ticks) | kind << 62, 8);
}

// The length precedes the text in groups of 7 bits, lowest first, and a set top bit says that
// another byte follows. A text of 300 bytes gets 300 % 128 + 128 = 172 and 300 / 128 = 2, hence AC
// 02. Two bytes reach up to 16,383.
std::string Text(const std::string& text) {
  const size_t size = text.size();
  return (size < 128 ? LittleEndian(size, 1) : LittleEndian((size % 128 + 128) | (size / 128) << 8, 2)) + text;
}

// The stream spelt out byte by byte from the format's definition, with what a writer is free to choose left open.
struct Stream {
  // Object ids that a writer may choose. The defaults are the ones EncodeSessionStats uses, so
  // they must change together with it.
  std::int32_t Root = 1;
  std::int32_t Library = 2;
  std::int32_t Guid = -3;
  std::int32_t List = 4;
  std::int32_t Items = 5;
  std::string LibraryName =
      "UAnalytics.Trackers.UserSessionStatsTracker, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  std::string ClassName = "UAnalytics.Trackers.UserSessionStatsTracker.UserSessionStatsData";
  // Size is the number of days the list claims, and Capacity is the length of the array behind it.
  // A readable stream needs Size between 0 and Capacity.
  std::int32_t Size = 1;
  std::int32_t Capacity = 1;
  bool HasList = true;

  std::string Bytes() const {
    const std::string list = Text(
        "System.Collections.Generic.List`1[[System.DateTime, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]");
    // The s suffix keeps the zero bytes inside a literal; without it the string would end at the
    // first one.
    std::string bytes = "\x00"s + Int(Root) + Int(-1) + Int(1) + Int(0) + "\x0C" + Int(Library) + Text(LibraryName);
    bytes += "\x05" + Int(Root) + Text(ClassName) + Int(4) + Text("UserID") + Text("AppLaunches") +
             Text("FirstLaunchDate") + Text("LaunchCalendarDaysHistory") + "\x03\x00\x00\x03"s + Text("System.Guid") +
             "\x08\x0D" + list + Int(Library);
    bytes += "\x04" + Int(Guid) + Text("System.Guid") + Int(11);
    for (char letter = 'a'; letter <= 'k'; ++letter) bytes += Text({'_', letter});
    bytes += std::string(11, '\0') + "\x08\x07\x07" + std::string(8, '\x02');
    // The first three fields are little-endian numbers, so 33 22 11 F0 appears as f0112233 in the
    // id's text form, while the last eight bytes keep their order.
    bytes += "\x33\x22\x11\xF0\x55\x44\x77\x66\x88\x99\xAA\xBB\xCC\xDD\xEE\xFF";
    bytes += Int(7) + Date(kMarch7 + 23 * kHour, 2);
    // A null record stands in place of the list, followed at once by the end marker.
    if (!HasList) return bytes + "\x0A\x0B";
    bytes += "\x09" + Int(List) + "\x04" + Int(List) + list + Int(3) + Text("_items") + Text("_size") +
             Text("_version") + "\x07\x00\x00\x0D\x08\x08\x09"s + Int(Items) + Int(Size) + Int(1);
    bytes += "\x0F" + Int(Items) + Int(Capacity) + "\x0D" + Date(kMarch7, 1);
    // The limit keeps the test from allocating some 16 GiB for the capacity of 0x7FFFFFFF. That
    // stream merely claims the length, and the decoder has to refuse it.
    if (Capacity < 100) bytes += std::string(8 * static_cast<size_t>(Capacity - 1), '\0');
    return bytes + "\x0B";
  }
};

// Holds the same values as a default Stream, so the two must be changed together.
UserSessionStatsData RecordOfStream() {
  return {{{0xF0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}},
          7,
          {kMarch7 + 23 * kHour, DateTimeKind::Local},
          {{kMarch7, DateTimeKind::Utc}}};
}

UserSessionStatsData Decode(const std::string& bytes) {
  return DecodeSessionStats(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

TEST(SessionStatsFormat, IsWrittenByteForByteAsTheFormatDefines) {
  const std::vector<std::uint8_t> bytes = EncodeSessionStats(RecordOfStream());
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), Stream{}.Bytes());
  EXPECT_EQ(RecordOfStream().UserID.ToString(), "f0112233-4455-6677-8899-aabbccddeeff");
}

TEST(SessionStatsFormat, ReadsWhatAnotherWriterMayWrite) {
  Stream other{.Root = 40, .Library = 9, .Guid = -77, .List = 3, .Items = 1, .Capacity = 4};
  other.LibraryName += std::string(200, 'x');
  EXPECT_EQ(Decode(other.Bytes() + "the tail of a longer record"), RecordOfStream());
  EXPECT_THAT(Decode(Stream{.HasList = false}.Bytes()).LaunchCalendarDaysHistory, IsEmpty());
}

TEST(SessionStatsFormat, RejectsOtherRecordsAndImpossibleLengths) {
  // Size 2 claims more days than the array of one can hold, and List 5 gives the list the same id
  // as its own array.
  for (const Stream& stream : {Stream{.ClassName = "Some.Other.Record"}, Stream{.Size = 2}, Stream{.Size = -1},
                               Stream{.Capacity = 0x7FFFFFFF}, Stream{.List = 5}}) {
    EXPECT_THROW(Decode(stream.Bytes()), NrbfError);
  }
}

TEST(SessionStatsFormat, EveryTruncationFailsAndEveryChangedByteFailsOrGivesARecord) {
  const std::string whole = Stream{}.Bytes();
  // A changed byte may still give a valid record, for example one with another launch count. Such
  // a record must then survive being encoded and decoded again.
  for (size_t place = 0; place < whole.size(); ++place) {
    EXPECT_THROW(Decode(whole.substr(0, place)), NrbfError) << place;
    std::string changed = whole;
    for (int value = 0; value < 256; ++value) {
      changed[place] = static_cast<char>(value);
      try {
        const UserSessionStatsData record = Decode(changed);
        ASSERT_EQ(DecodeSessionStats(EncodeSessionStats(record)), record) << place;
      } catch (const NrbfError&) {  // any other exception fails the test
      }
    }
  }
}

class UserSession : public support::MonetizationTest {
 protected:
  // Starts the game at that time of March 2024, UTC, and returns the events of that start.
  std::vector<std::string> Launch(unsigned day, std::chrono::minutes time) {
    options.UtcAtStart = std::chrono::sys_days{2024y / 3 / std::chrono::day(day)} + time;
    // With a new seed each time, a user id that stays the same must have come from the file.
    ++options.Seed;
    Restart();
    std::filesystem::remove(options.SaveDir / "analytics.jsonl");
    UserSessionStatsTracker::SubmitAppStartedEvent();
    return RecordedEvents();
  }

  UserSessionStatsData Saved() const { return Decode(support::ReadFile(options.SaveDir / "ovtusst")); }
};

TEST_F(UserSession, KeepsTheUserIdAndCountsLaunchesAndDays) {
  options.UtcOffset = 2h;
  // At this offset the first two launches fall at 23:30 and 23:50 local time on the 7th, and the
  // third at 08:00 on the 8th. Calendar dates count, so 8.5 hours make one day in the game, and
  // three launches leave two dates in the history.
  Launch(7, 21h + 30min);
  const std::string userId = Saved().UserID.ToString();
  Launch(7, 21h + 50min);

  EXPECT_THAT(Launch(8, 6h),
              ElementsAre("design,id:app_start:user_id:" + userId, "design,id:app_start:reg_day:2024.03.07",
                          "design,id:app_start:session_count,value:3", "design,id:app_start:days_in_game,value:1"));
  EXPECT_THAT(Saved().LaunchCalendarDaysHistory,
              ElementsAre(DateTime{kMarch7, DateTimeKind::Utc}, DateTime{kMarch7 + 24 * kHour, DateTimeKind::Utc}));
}

TEST_F(UserSession, DaysInGameIsNotNegativeWhenTheLocalDateIsAhead) {
  options.UtcOffset = 2h;
  // 23:00 UTC on the 7th is already 01:00 on the 8th in local time, which becomes the registration
  // day. Counting from there to the UTC date would give -1, and 0 is expected instead.
  EXPECT_THAT(Launch(7, 23h),
              IsSupersetOf({"design,id:app_start:reg_day:2024.03.08", "design,id:app_start:days_in_game,value:0"}));
}

TEST_F(UserSession, ADamagedOrOversizedFileIsKeptAsideAndReplacedByAFreshRecord) {
  // The first file is cut short. The second starts with a complete record, and since trailing
  // bytes are accepted by the decoder, only its size can be the reason to refuse it.
  const std::string damages[] = {Stream{}.Bytes().substr(0, 300),
                                 Stream{}.Bytes() + std::string(size_t{1} << 20, '\0')};
  for (size_t damage = 0; damage < std::size(damages); ++damage) {
    support::WriteFile(options.SaveDir / "ovtusst", damages[damage]);
    Launch(9, 12h);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ovtusst")));
    EXPECT_EQ(Saved().AppLaunches, 1);
    EXPECT_NE(Saved().UserID, RecordOfStream().UserID);
  }
  // The second damaged file gets a name of its own, so it doesn't overwrite the first.
  EXPECT_EQ(support::ReadFile(options.SaveDir / "ovtusst.damaged"), damages[0]);
  EXPECT_EQ(support::ReadFile(options.SaveDir / "ovtusst.damaged-2"), damages[1]);
}

TEST_F(UserSession, AFileThatMayNotBeReadIsLeftAsItIs) {
  const std::filesystem::path file = options.SaveDir / "ovtusst";
  support::WriteFile(file, Stream{}.Bytes());
  using std::filesystem::perms;
  // An ordinary user must be able to enter and write both directories, so that the file's own
  // permissions are the only obstacle.
  for (const auto& path : {options.SaveDir.parent_path(), options.SaveDir}) {
    permissions(path, perms::others_all, std::filesystem::perm_options::add);
  }
  permissions(file, perms::none);
  {
    // A privileged user could read the file whatever its permissions say, so the launch runs
    // without privileges inside this scope.
    const support::WithoutPrivileges ordinaryUser;
    EXPECT_THAT(Launch(9, 12h), Contains("design,id:app_start:session_count,value:1"));
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("can't be read"), HasSubstr("Permission denied"))));
  permissions(file, perms::owner_read);
  EXPECT_EQ(Saved(), RecordOfStream());
}

TEST_F(UserSession, AFailedWriteIsReportedAsItsOwnAndHidesNoFailureToSaveProgress) {
  {
    const support::DiskFull full;
    Launch(9, 12h);
  }
  const auto errors = TakeErrors();  // the events could not be written either
  EXPECT_THAT(errors, Contains(HasSubstr("session statistics cannot be saved")));
  EXPECT_THAT(errors, Each(Not(HasSubstr("Progress"))));
  EXPECT_THAT(Launch(9, 13h), Contains("design,id:app_start:session_count,value:1"))
      << "the launch that was not saved is not counted";
  EXPECT_THAT(TakeErrors(), IsEmpty());

  // The earlier failure to save statistics must not have used up the report that is due when the
  // player's progress is lost.
  const support::DiskFull full;
  engine::Preferences().SetInt("coins", 1);
  engine::Preferences().FlushAndWait();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Progress cannot be saved")));
}

// The id comes from the system, never from the seeded stream, which must not care whether a file was there.
TEST_F(UserSession, FirstStartsOfOneSeedGetDifferentIdsAndPlayTheSameWithOrWithoutAFile) {
  std::vector<std::string> ids;
  std::vector<std::uint64_t> draws;
  for (int start = 0; start < 3; ++start) {
    // The file is removed before the first two starts only, so the third finds the id of the
    // second. The seed stays the same throughout, so the first draw must be equal in all three.
    if (start < 2) std::filesystem::remove(options.SaveDir / "ovtusst");
    Restart();
    UserSessionStatsTracker::SubmitAppStartedEvent();
    ids.push_back(Saved().UserID.ToString());
    draws.push_back(engine::Rng().Next());
  }
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_EQ(ids[1], ids[2]);
  EXPECT_THAT(draws, Each(draws.front()));
  // A random UUID has 4 as its version digit, and its fourth group starts with 8, 9, a or b.
  EXPECT_THAT(ids, Each(MatchesRegex("........-....-4...-[89ab]...-............")));
}

}  // namespace
}  // namespace monetization
