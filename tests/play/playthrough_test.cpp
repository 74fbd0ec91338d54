/*
 * Runs the built playtest program on short scripts and judges the game by the JSON reports it
 * prints, one to a line. Play is the way in for each test: it starts the process, waits for its
 * end and parses the output. Tests that need a game to go on later give two runs the same save
 * folder.
 */
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/process.h"

namespace {

using namespace support;
using namespace testing;
using nlohmann::json;

// The script's reports. The bot must get through it without giving up an errand.
std::vector<json> Play(std::string_view script, std::vector<std::string> options) {
  // The vector is a copy, so the caller can pass the same options to a second run.
  options.insert(options.begin(), BuiltProgram("playtest"));
  Process playtest(options, script);
  EXPECT_EQ(playtest.Wait(), 0) << playtest.Errors();
  EXPECT_THAT(playtest.Errors(), Not(HasSubstr("The bot could not")));
  std::vector<json> reports;
  std::istringstream lines(playtest.Output());
  for (std::string line; std::getline(lines, line);) reports.push_back(json::parse(line));
  return reports;
}

TEST(PlaythroughTest, TheFirstLevelIsWonAtLowAndHighFrameRates) {
  const std::string script = ReadFile(ProjectContentDir().parent_path() / "tests/play/first_level.play");
  for (const char* option : {"--fps=20", "--fps=144"}) {
    SCOPED_TRACE(option);
    Play(script, {option});
  }
}

TEST(PlaythroughTest, QuittingInMidLevelLosesNothingAndTheLevelCanBeFinished) {
  const support::TempDir saves;
  const std::vector<std::string> options = {"--fps=20", "--save-dir", saves.Path()};
  const json before = Play("start\nplay 250\nstate", options).at(0);
  // A new process on the same saves. The script has no `start`, so its state comes from what the
  // first run left behind.
  const json after = Play("wait 5\nstate\nplay to 1", options).at(0);

  // A game that had nothing yet would make the comparison below pass without proving anything.
  ASSERT_EQ(before["level"], 0);
  ASSERT_THAT(before["upgrades"], Not(IsEmpty()));
  for (const char* path :
       {"/wallet", "/player/inventory", "/unlocked", "/upgrades", "/building", "/tutorial/completed"})
    EXPECT_EQ(after.at(json::json_pointer(path)), before.at(json::json_pointer(path))) << path;
}

class CampaignTest : public TestWithParam<std::string> {};

TEST_P(CampaignTest, KeepsItsPaceAndTeachesEachProductOnItsOwnLevel) {
  const json pace = Play("ads " + GetParam() + "\nstart\nplay to 8\npace", {"--fps=20"}).at(0);

  const std::vector<int> lessons = {17, 6, 5, 5, 0, 0, 0, 0};
  for (size_t index = 0; index < lessons.size(); ++index) {
    SCOPED_TRACE("level " + std::to_string(index));
    const json& level = pace["levels"].at(std::to_string(index));
    // The first level has to be over within 9 minutes, the later ones within 12, and none in under
    // 4.
    EXPECT_THAT(level["minutes"].get<double>(), AllOf(Ge(4), Le(index == 0 ? 9 : 12)));
    EXPECT_EQ(level["lessons"], lessons[index]);
  }
  EXPECT_THAT(pace["withinReach"], AllOf(SizeIs(12), Each(Le(5))));
}

INSTANTIATE_TEST_SUITE_P(Ads, CampaignTest, Values("on", "off"), [](const auto& ads) { return ads.param; });

}  // namespace
