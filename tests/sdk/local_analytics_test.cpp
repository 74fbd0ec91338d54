#include "sdk/local_analytics.h"

#include <limits>

#include "support/engine_test.h"

namespace sdk {
namespace {

using namespace testing;

class LocalAnalyticsTest : public support::EngineTest {
 protected:
  static LocalAnalytics& StartService() {
    engine::SceneObject& host = engine::SceneObject::Create("Service");
    auto& service = host.AddComponent<LocalAnalytics>();
    host.AddComponent<AnalyticsSpecialEvents>();
    service.Initialize();
    return service;
  }

  std::string Read(std::string_view name) const { return support::ReadFile(options.SaveDir / name); }
};

TEST_F(LocalAnalyticsTest, AnEventIsOneLineOfJsonWhateverItHolds) {
  const double notANumber = std::numeric_limits<double>::quiet_NaN();
  StartService().Send(ProgressionEvent{ProgressionStatus::Fail, "a \"b\"\n", {{"x", notANumber}, {"y", true}}});
  engine::App().SetPaused(true);
  EXPECT_EQ(Read("analytics.jsonl"),
            R"({"time":"2026-01-01T12:00:00Z","category":"progression","status":"Fail","progression":"a \"b\"\n",)"
            R"("fields":{"x":null,"y":true}})"
            "\n");
}

TEST_F(LocalAnalyticsTest, TheFileIsRotatedAtItsLimitCountingEarlierRuns) {
  const auto launchAndSend = [this](char letter, int events) {
    LocalAnalytics& service = StartService();
    for (int i = 0; i < events; ++i) service.Send(DesignEvent{std::string(99'000, letter)});
    Restart();
  };
  launchAndSend('A', 6);
  launchAndSend('B', 6);
  const auto lines = [this](std::string_view name) {
    const std::string text = Read(name);
    return std::count(text.begin(), text.end(), '\n');
  };
  EXPECT_EQ(lines("analytics.1.jsonl"), 10);
  EXPECT_EQ(lines("analytics.jsonl"), 2);

  launchAndSend('C', 9);
  EXPECT_THAT(Read("analytics.1.jsonl"), Not(HasSubstr("AAA")));
  EXPECT_EQ(lines("analytics.jsonl"), 1);
}

TEST_F(LocalAnalyticsTest, AFileThatCannotBeWrittenIsReportedOnce) {
  std::filesystem::create_directories(options.SaveDir / "analytics.jsonl");
  LocalAnalytics& service = StartService();
  for (int frame = 0; frame < 3; ++frame) {
    service.Send(DesignEvent{"lost"});
    Step();
  }
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

}  // namespace
}  // namespace sdk
