/*
 * Checks the analytics log on disk: the form of its lines, its rotation, and what happens when its
 * place is taken or can't be written. An event is sent to the service, appended by a worker task
 * and then read from the save folder, so Read first waits for the workers. Tests that lay
 * something in the log's place do so before StartService.
 */
#include "sdk/local_analytics.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/tasks.h"
#include "support/engine_test.h"

namespace sdk {
namespace {

using namespace testing;

class LocalAnalyticsTest : public support::EngineTest {
 protected:
  // Both components are on the host before Initialize is called. The reference is of use until the
  // next Restart, which ends the run.
  static LocalAnalytics& StartService() {
    engine::SceneObject& host = engine::SceneObject::Create("Service");
    auto& service = host.AddComponent<LocalAnalytics>();
    host.AddComponent<AnalyticsSpecialEvents>();
    service.Initialize();
    return service;
  }

  // Once the appends that were asked for have ended.
  std::string Read(std::string_view name) const {
    engine::Tasks().WaitUntilIdle();
    return support::ReadFile(options.SaveDir / name);
  }
};

TEST_F(LocalAnalyticsTest, AnEventIsOneLineOfJsonWhateverItHolds) {
  const double notANumber = std::numeric_limits<double>::quiet_NaN();
  // JSON has no NaN, so it becomes null. The quotes and the line break in the name are escaped, or
  // the event would spread over two lines.
  StartService().Send(ProgressionEvent{ProgressionStatus::Fail, "a \"b\"\n", {{"x", notANumber}, {"y", true}}});
  // No frame is stepped here, so the pause itself has to get the event written.
  engine::App().SetPaused(true);
  EXPECT_EQ(Read("analytics.jsonl"),
            R"({"time":"2026-01-01T12:00:00Z","category":"progression","status":"Fail","progression":"a \"b\"\n",)"
            R"("fields":{"x":null,"y":true}})"
            "\n");
}

// A power cut may leave the last line torn: the next event still begins on a line of its own.
TEST_F(LocalAnalyticsTest, AnEventBeginsALineOfItsOwnWhateverTheLastLineHolds) {
  const std::string event = R"({"time":"2026-01-01T12:00:00Z","category":"design","id":"next"})"
                            "\n";
  struct Case {
    std::string_view Name;
    std::optional<std::string> Before;
    std::string After;
  };
  // Only the torn line gets a line break added. No value for `Before` means that the file is not
  // there, unlike an empty text, which makes an empty file.
  for (const auto& [name, before, after] : std::vector<Case>{{"no file", std::nullopt, ""},
                                                             {"an empty file", "", ""},
                                                             {"a whole last line", "{}\n", "{}\n"},
                                                             {"a torn last line", "{\"id\":", "{\"id\":\n"}}) {
    SCOPED_TRACE(name);
    Restart();
    std::filesystem::remove_all(options.SaveDir);
    std::filesystem::create_directories(options.SaveDir);
    if (before) support::WriteFile(options.SaveDir / "analytics.jsonl", *before);
    LocalAnalytics& service = StartService();
    // The second event shows that the line break is added once, after the torn line, and not
    // before every append.
    for (int frame = 0; frame < 2; ++frame) {
      service.Send(DesignEvent{"next"});
      Step();
    }
    EXPECT_EQ(Read("analytics.jsonl"), after + event + event);
  }
}

TEST_F(LocalAnalyticsTest, TheFileIsRotatedAtItsLimitCountingEarlierRuns) {
  const auto launchAndSend = [this](char letter, int events) {
    LocalAnalytics& service = StartService();
    // A line is 99,000 letters and 60 other bytes, so ten take 990,600 bytes and an eleventh would
    // make 1,089,660.
    for (int i = 0; i < events; ++i) service.Send(DesignEvent{std::string(99'000, letter)});
    Restart();
  };
  launchAndSend('A', 6);
  launchAndSend('B', 6);
  const auto lines = [this](std::string_view name) {
    const std::string text = Read(name);
    return std::count(text.begin(), text.end(), '\n');
  };
  // Six lines of A and four of B fill the first file, and the other two of B begin the next.
  // Without counting the earlier run, all six of B would have gone in with the A's.
  EXPECT_EQ(lines("analytics.1.jsonl"), 10);
  EXPECT_EQ(lines("analytics.jsonl"), 2);

  // Two lines of B and eight of C make ten again, so the ninth C stands alone. The rotated file
  // replaces the one before it, and the A's are gone.
  launchAndSend('C', 9);
  EXPECT_THAT(Read("analytics.1.jsonl"), Not(HasSubstr("AAA")));
  EXPECT_EQ(lines("analytics.jsonl"), 1);
}

// Nothing is written through a link, a folder, a pipe or a device in the log's place, and nothing waits on one.
TEST_F(LocalAnalyticsTest, WhatIsNoFileInTheLogsPlaceIsMovedAsideAndTheLogBegunAnew) {
  const std::filesystem::path log = options.SaveDir / "analytics.jsonl";
  // Beside the save folder, so that it outlives the clearing below and can be checked at the end.
  const std::filesystem::path outside = options.SaveDir.parent_path() / "outside";
  // Each would do harm if simply opened: the link leads to another's file, a pipe with no reader
  // blocks its writer, and the null device swallows the event.
  const std::vector<std::pair<std::string, std::function<void()>>> cases{
      {"a link", [&] { support::WriteFile(outside, "mine"), std::filesystem::create_symlink(outside, log); }},
      {"a folder", [&] { std::filesystem::create_directories(log / "inside"); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(log.c_str(), 0644), 0); }},
      {"a device", [&] { std::filesystem::create_symlink("/dev/null", log); }}};
  for (const auto& [name, lay] : cases) {
    SCOPED_TRACE(name);
    Restart();
    // Removes a link left by the last case but not what it points to.
    std::filesystem::remove_all(options.SaveDir);
    std::filesystem::create_directories(options.SaveDir);
    lay();
    StartService().Send(DesignEvent{"kept"});
    Step();
    EXPECT_THAT(Read("analytics.jsonl"), HasSubstr("kept"));
    // Looks at the moved entry itself; a plain status would follow a link to its target.
    EXPECT_TRUE(std::filesystem::symlink_status(options.SaveDir / "analytics.jsonl.damaged").type() !=
                std::filesystem::file_type::not_found);
    EXPECT_THAT(TakeErrors(), IsEmpty());
  }
  EXPECT_EQ(support::ReadFile(outside), "mine");
}

TEST_F(LocalAnalyticsTest, AFileThatCannotBeWrittenIsReportedOnce) {
  // A folder that can't be moved aside, since every name for it is taken.
  std::filesystem::create_directories(options.SaveDir / "analytics.jsonl" / "inside");
  support::WriteFile(options.SaveDir / "analytics.jsonl.damaged", "");
  // With the name that has no number, this takes 1000 names; the numbers begin at 2.
  for (int copy = 2; copy <= 1000; ++copy) {
    support::WriteFile(options.SaveDir / fmt::format("analytics.jsonl.damaged-{}", copy), "");
  }
  LocalAnalytics& service = StartService();
  for (int frame = 0; frame < 3; ++frame) {
    service.Send(DesignEvent{"lost"});
    Step();
    // Lets each append fail before the next event is sent, so that there are three failures and
    // not one for a single batch.
    engine::Tasks().WaitUntilIdle();
  }
  // Gives the last failure a frame in which to be reported, so a repeated report would be counted
  // too.
  Step();
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

}  // namespace
}  // namespace sdk
