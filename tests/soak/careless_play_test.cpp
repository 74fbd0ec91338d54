// The monkey and the bot take turns on the real game, each run a process of its own.
#include <fmt/format.h>

#include <array>
#include <sstream>

#include "soak/soak.h"
#include "support/process.h"

namespace {

using namespace support;
using namespace testing;

// Stretches of play between random input and interruptions, with the state after each, in which every unit must be
// accounted for.
std::string Turns(int count, engine::Random& random) {
  std::string script = "start\n";
  for (int turn = 0; turn < count; ++turn) {
    if (random.Value() < 0.3F) script += random.Value() < 0.5F ? "ads on\n" : "ads off\n";
    script += fmt::format("play {}\nstate\nexpect ledger == []\n", random.Range(1, 60));
    if (random.Value() < 0.2F) script += "background\nwait 2\nforeground\n";
    script += fmt::format("monkey {}\nstate\nexpect ledger == []\n", random.Range(1, 30));
  }
  return script;
}

// Half of the long runs begin with a game well under way, and each has its own screen and frame rate.
std::vector<std::string> Playtest(const support::TempDir& saves) {
  engine::Random random(SoakSeed());
  if (SoakSeed() % 2 == 1) std::filesystem::copy(FixtureDir("saved_game"), saves.Path());
  return {BuiltProgram("playtest"),
          "--save-dir",
          saves.Path(),
          "--seed",
          std::to_string(SoakSeed()),
          "--fps",
          SoakSeed() == 0 ? "30" : Pick(std::array{"15", "30", "60"}, random),
          "--size",
          Pick(std::array{"720x1280", "1280x720"}, random)};
}

// Without the analytics events, which would bury the rest.
std::string Complaints(const Process& playtest) {
  std::istringstream log(playtest.Errors());
  std::string complaints;
  for (std::string line; std::getline(log, line);) {
    if (!line.starts_with('[') && !line.starts_with("<color") && line != "Args:") complaints += line + '\n';
  }
  return complaints;
}

TEST(CarelessPlayTest, NoErrorIsLoggedAndTheBotCanStillFinishTheLevel) {
  engine::Random random(SoakSeed());
  const support::TempDir saves;
  const std::string script = Turns(SoakAmount(5, 30), random);
  Process playtest(Playtest(saves), script + "play to next\n");
  EXPECT_EQ(playtest.Wait(), 0) << Complaints(playtest) << script;
}

TEST(CarelessPlayTest, TheSameSeedAndScriptGiveTheSameStates) {
  engine::Random random(~SoakSeed());
  const std::array<support::TempDir, 2> saves;
  const std::string script = Turns(SoakAmount(4, 12), random);
  Process first(Playtest(saves[0]), script);
  Process second(Playtest(saves[1]), script);
  EXPECT_EQ(first.Wait(), 0) << Complaints(first) << script;
  EXPECT_EQ(second.Wait(), 0);
  EXPECT_THAT(first.Output(), HasSubstr("GamePlayState"));
  EXPECT_EQ(first.Output(), second.Output());
  EXPECT_EQ(ReadFile(saves[0].Path() / "preferences.json"), ReadFile(saves[1].Path() / "preferences.json"));
}

}  // namespace
