// Whatever a reader is given, the outcome is a value or a clear error: never a crash, a hang or a huge allocation.
// A test that dies leaves its last input behind, in the folder that it names as it starts.
#include <array>
#include <climits>
#include <iostream>

#include "app/types.h"
#include "engine/content/check.h"
#include "engine/render/model.h"
#include "engine/storage/preferences.h"
#include "mechanic/saveload/packed_preferences.h"
#include "monetization/analytics/nrbf.h"
#include "monetization/analytics/session_stats_data.h"
#include "soak/mutator.h"
#include "soak/soak.h"
#include "soak/watchdog.h"
#include "support/process.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/monkey.h"
#include "tools/playtest/round.h"

namespace {

using namespace engine;
using namespace support;
using namespace testing;
namespace fs = std::filesystem;

std::string SavedGame() { return ReadFile(FixtureDir("saved_game") + "/preferences.json"); }

class FuzzTest : public EngineTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { app::RegisterTypes(types); }

  void SetUp() override { std::cout << "Inputs are in " << options.SaveDir.parent_path() << std::endl; }

  // `attempt` tells whether its input was accepted. A long run must see both outcomes, or it has tested little.
  void Fuzz(int shortForm, int longForm, const std::function<bool()>& attempt) {
    const int inputs = SoakAmount(shortForm, longForm);
    int accepted = 0;
    for (int input = 0; input < inputs; ++input) {
      _watchdog.Reset();
      accepted += attempt() ? 1 : 0;
      TakeErrors();
    }
    std::cout << accepted << " of " << inputs << " inputs were accepted" << std::endl;
    if (inputs >= 100) {
      EXPECT_THAT(accepted, AllOf(Gt(0), Lt(inputs)));
    }
  }

  // Gives a reader damaged copies of a sound input. It may throw nothing but an `Error`.
  template <class Error>
  void FuzzReader(const std::function<std::string()>& damaged, const std::function<void(const std::string&)>& read) {
    Fuzz(2000, 50'000, [&] {
      const std::string input = damaged();
      WriteFile(options.SaveDir / "input", input);
      return Survives<Error>([&] { read(input); });
    });
  }

  template <class Error>
  static bool Survives(const std::function<void()>& work) {
    try {
      work();
      return true;
    } catch (const Error& error) {
      EXPECT_STRNE(error.what(), "");
      return false;
    }
  }

  // A game that can't start must have said why.
  bool Plays() {
    Quit();
    return Survives<std::runtime_error>([&] {
      playtest::Driver driver(options, 30);
      playtest::StartRound(driver);
      playtest::RunMonkey(driver, 5);
    });
  }

  bool PlayAWhile() { return Plays() && TakeErrors().empty(); }

  Random random{SoakSeed()};
  Mutator mutator{random.Next()};

 private:
  Watchdog _watchdog;
};

TEST_F(FuzzTest, ThePreferenceStore) {
  const std::string sound = SavedGame();
  FuzzReader<std::runtime_error>([&] { return mutator.Text(sound); }, ParsePreferences);
}

TEST_F(FuzzTest, PackedArrays) {
  Restart();
  FuzzReader<std::runtime_error>([&] { return mutator.Bytes(random.Value() < 0.5F ? "AQUAAAD/////" : "AgoAAAAAAg=="); },
                                 [](const std::string& text) {
                                   Preferences().SetString("key", text);
                                   mechanic::PackedPreferences::GetIntArray("key", -1, 4);
                                   mechanic::PackedPreferences::GetBoolArray("key");
                                 });
}

TEST_F(FuzzTest, SessionStatistics) {
  using namespace monetization;
  const auto sound = EncodeSessionStats({{}, 3, UnixEpoch, {UnixEpoch, UnixEpoch}});
  FuzzReader<NrbfError>(
      [&] {
        return mutator.Bytes({sound.begin(), sound.end()});
      },
      [](const std::string& bytes) {
        const auto stats = DecodeSessionStats(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        StringDate(stats.FirstLaunchDate);
        DaysSinceUnixEpoch(stats.FirstLaunchDate);
        EXPECT_EQ(DecodeSessionStats(EncodeSessionStats(stats)), stats);
      });
}

TEST_F(FuzzTest, ASavedGameThroughARealStart) {
  constexpr std::array kAbsurd = {INT_MIN, -1, 0, 2, 1'000'000, INT_MAX - 1, INT_MAX};
  const PreferenceValues sound = ParsePreferences(SavedGame());
  Fuzz(8, 150, [&] {
    PreferenceValues values = sound;
    for (auto& [key, value] : values) {
      if (random.Value() > 0.2F) continue;  // with more damage, few saves would be read at all
      if (const auto* text = std::get_if<std::string>(&value)) {
        value = mutator.Text(*text);
      } else {
        value = Pick(kAbsurd, random);
      }
    }
    SavePreferences(options.SaveDir, {values});
    SavePreferences(options.SaveDir.parent_path() / "input", {values});
    // Damage may cost the progress of the file, but never the game.
    EXPECT_TRUE(Plays()) << "the save locked the player out";
    return TakeErrors().empty();
  });
}

struct ContentKind {
  const char* Name;
  std::vector<const char*> Folders;
  int ShortForm;
  int LongForm;
};

// One file at a time is damaged. What the content check then accepts, the game must be able to run.
class ContentFuzzTest : public FuzzTest, public WithParamInterface<ContentKind> {
 protected:
  static std::vector<fs::path> Files() {
    std::vector<fs::path> files;
    for (const char* folder : GetParam().Folders) {
      for (const auto& entry : fs::recursive_directory_iterator(ProjectContentDir() / folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(ProjectContentDir()));
      }
    }
    std::ranges::sort(files);
    return files;
  }

  bool Try(fs::path file) {
    Restart();
    if (file.extension() != ".yaml") return PlayAWhile();
    const Asset* asset = nullptr;
    if (!Survives<ContentError>([&] { asset = &Content().LoadFile(file.replace_extension().string(), {}); })) {
      return false;
    }
    // A model needs no game: what can go wrong with it does so as it is built.
    if (const auto* model = dynamic_cast<const Model*>(asset)) return Survives<ContentError>([&] { model->GetMesh(); });
    return ContentCheck::Run().empty() && PlayAWhile();
  }
};

TEST_P(ContentFuzzTest, IsRefusedOrPlayed) {
  const std::vector<fs::path> files = Files();
  const fs::path overlay = options.ContentDirs.front();
  Fuzz(GetParam().ShortForm, GetParam().LongForm, [&] {
    const fs::path& file = Pick(files, random);
    fs::remove_all(overlay);
    fs::remove_all(options.SaveDir);
    WriteFile(options.SaveDir / "preferences.json", SavedGame());
    WriteFile(overlay / file, mutator.Text(ReadFile(ProjectContentDir() / file)));
    return Try(file);
  });
}

INSTANTIATE_TEST_SUITE_P(Fuzz, ContentFuzzTest,
                         Values(ContentKind{"Models", {"models"}, 300, 10'000},
                                ContentKind{"Animation", {"animation"}, 8, 250},
                                ContentKind{"Templates", {"templates", "scenes"}, 8, 250},
                                ContentKind{"Settings", {"config", "resources", "translations", "input"}, 8, 250}),
                         [](const auto& kind) { return kind.param.Name; });

}  // namespace
