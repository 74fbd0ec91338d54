/*
 * Runs the built playtest program as a child process with a script, then checks its exit status,
 * the JSON lines it prints and the text of its errors. All tests but the last go through one
 * helper that loads a fixture screen with buttons. Status 0 means that the script passed, 1 that a
 * command or the game failed, and 2 that the script or command line was refused.
 */
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/storage/preference_file.h"
#include "support/process.h"

namespace {

using namespace support;
using namespace testing;
using nlohmann::json;

struct Result {
  int Status = 0;
  std::vector<json> Reports;
  std::string Errors;
};

// On a screen with the buttons Open and Hidden, the second under a Lid.
Result Playtest(std::string_view script, const std::vector<std::string>& options = {}) {
  std::vector<std::string> command = {BuiltProgram("playtest"), "--content", FixtureDir("buttons"), "--content",
                                      ProjectContentDir()};
  command.insert(command.end(), options.begin(), options.end());
  Process playtest(command, script);
  // Braced initialisers run in order, so Wait has returned before Errors is read.
  Result result{.Status = playtest.Wait(), .Errors = playtest.Errors()};
  std::istringstream lines(playtest.Output());
  for (std::string line; std::getline(lines, line);) result.Reports.push_back(json::parse(line));
  return result;
}

TEST(PlaytestTest, TimeIsSimulatedAndEachReportIsALineOfJson) {
  // At 20 frames a second, 1.5 simulated seconds make 30 frames. The first stats restarts the
  // count, so the second, with no wait between, reports 0.
  const Result run = Playtest("# a comment\n\nwait 1.5  # another\nstate\nstats\nstats", {"--fps=20"});
  ASSERT_EQ(run.Status, 0) << run.Errors;
  ASSERT_THAT(run.Reports, SizeIs(3));
  EXPECT_EQ(run.Reports[0]["time"], 1.5);
  EXPECT_THAT(run.Reports[0]["texts"], Contains("Open"));
  // A missing key makes at throw, so the report has to name the player even when there is none.
  EXPECT_EQ(run.Reports[0].at("player"), nullptr);
  EXPECT_EQ(run.Reports[1]["frames"], 30);
  EXPECT_EQ(run.Reports[1].at("renderMs"), nullptr);
  EXPECT_EQ(run.Reports[2]["frames"], 0);
}

TEST(PlaytestTest, TheStatusTellsAFailedCommandFromABadScript) {
  const std::vector<std::tuple<std::string, int, std::string>> cases = {
      {"click Open\nexpect texts has \"Open\"\nexpect time > 0\nexpect player.position.0 == null", 0, ""},
      {"click Hidden", 1, "covered by Screen/Lid"},
      {"click Nothing", 1, "nothing named Nothing"},
      {"expect scene != 0\nwait 1", 1, "line 1: expect scene != 0: failed: scene is 0"},
      {"expect wallet < 5", 1, "wallet is null"},
      {"shot /dev/null/picture.png", 1, "picture.png"},
      {"wait 1\n\njump", 2, "line 3: jump"},
      {"wait -1", 2, "line 1"},
      {"wait nan", 2, "line 1"},
      {"tap 5", 2, "more arguments"},
      {"release now", 2, "unexpected \"now\""},
      {"key Q down", 2, "W, A, S or D"},
      {"resize 0x0", 2, "not a size"},
      {"expect walet == null", 2, "no \"walet\""},
  };
  for (const auto& [script, status, message] : cases) {
    const Result run = Playtest(script);
    EXPECT_EQ(run.Status, status) << script << "\n" << run.Errors;
    EXPECT_THAT(run.Errors, HasSubstr(message));
  }
}

TEST(PlaytestTest, ABadCommandLineIsRefusedInOneLine) {
  const std::vector<std::vector<std::string>> cases = {
      {"--fps", "0"}, {"--seed"}, {"--size", "720"}, {"--colour"}, {"--content", "/nowhere"}, {"/nowhere.play"}};
  for (const auto& options : cases) {
    const Result run = Playtest("state", options);
    EXPECT_EQ(run.Status, 2) << options.front();
    // The pattern has to match the whole text, so a second line of errors fails the test.
    EXPECT_THAT(run.Errors, MatchesRegex("playtest: [^\n]+\n"));
  }
}

TEST(PlaytestTest, ShotsAndRenderedFramesHaveTheScreensSizeAndAreCounted) {
  const support::TempDir folder;
  const std::filesystem::path file = folder.Path() / "a shot.png";
  const Result run = Playtest("resize 120x80\nrender on\nwait 0.05\nstats\nshot " + file.string());
  ASSERT_EQ(run.Status, 0) << run.Errors;
  EXPECT_GT(run.Reports.at(0)["renderMs"]["max"], 0);
  EXPECT_GT(run.Reports.at(0)["drawCalls"], 0);
  // In a PNG, 8 signature bytes and a 4-byte length come before IHDR, then width and height in
  // big-endian order: 0x78 is 120, 0x50 is 80. The explicit length keeps the zero bytes in the
  // expected string.
  EXPECT_EQ(ReadFile(file).substr(12, 12), std::string("IHDR\0\0\0\x78\0\0\0\x50", 12));
}

TEST(PlaytestTest, AnErrorThatTheGameLogsFailsTheRun) {
  const support::TempDir saves;
  WriteFile(saves.Path() / "preferences.json", "?");
  const Result run = Playtest("state", {"--save-dir", saves.Path()});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Reports.at(0)["errors"], 1);
}

// The counters keep a saved amount of a type that the catalogue lacks, without a unit, and so does the ledger.
TEST(PlaytestTest, TheLedgerTakesASavedAmountOfATypeThatTheCatalogueLacks) {
  const support::TempDir saves;
  engine::PreferenceValues save = engine::ParsePreferences(ReadFile(FixtureDir("saved_game") + "/preferences.json"));
  save["arcade_idle_mechanic:inventories:"] =
      R"({"items":[{"inventoryId":"WoodCutterOutput","inventoryResourcesIds":[99],"resourceCountersInInventory":[5]}]})";
  engine::SavePreferences(saves.Path(), {save});
  Process playtest({BuiltProgram("playtest"), "--save-dir", saves.Path()}, "start\nstate\n");
  EXPECT_EQ(playtest.Wait(), 0) << playtest.Errors();
  // Parsing the whole output at once also requires that the two commands print a single report.
  EXPECT_EQ(json::parse(playtest.Output())["ledger"], json::array());
}

}  // namespace
