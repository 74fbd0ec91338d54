// The game is killed again and again while the bot plays it. Each life writes down what the player owns whenever that
// changes. What one frame changes must add up, and the next life must begin with what some frame ended with.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "app/types.h"
#include "engine/storage/preferences.h"
#include "frame/asset_provider.h"
#include "frame/scene_containers.h"
#include "frame/static_data.h"
#include "mechanic/saveload/save_loader.h"
#include "mechanic/saveload/save_records.h"
#include "mechanic/upgrades/upgrades_data.h"
#include "shell/currency/wallets.h"
#include "shell/levels/progression.h"
#include "soak/soak.h"
#include "support/process.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/script.h"

namespace {

using namespace engine;
using namespace support;
using namespace testing;
using mechanic::IdleGameSaveLoader;
using mechanic::UpgradesData;

struct Possessions {
  int Level = 0;
  int Money = 0;
  std::map<int, int> Upgrades;

  static Possessions Now() {
    return {shell::ProgressionInfo::CurrentLevel(),
            frame::AppContainer::Instance()->Component<shell::WalletsFacade>()->Player().Amount(),
            IdleGameSaveLoader::GetCurrentUpgradeLevels().ToDictionary()};
  }

  std::string Line() const { return fmt::format("level {}, money {}, upgrades {}\n", Level, Money, Upgrades); }
  bool operator==(const Possessions&) const = default;
};

// One run of the game, in a child process. It ends by SIGKILL, or with status 1 if it has seen something wrong.
class Life {
 public:
  Life(const EngineOptions& options, std::filesystem::path diary)
      : _random(options.Seed), _diary(std::move(diary)), _driver(options, 30) {}

  [[noreturn]] void Live() {
    _deathTime = _random.Range(0.0F, kLongestLife);
    const Subscription frames = Phases().EndOfFrame.Subscribe([this] { EndFrame(); });
    std::istringstream script(fmt::format("start\nplay {}", kLongestLife));
    playtest::RunScript(script, "life", _driver);
    Complain("the game could not be played");
  }

 private:
  static constexpr float kLongestLife = 180;  // seconds; the bot goes shopping only after a while
  static constexpr int kMostPickedUp = 50;    // money that may reach or leave the wallet by chance in the same frame

  [[noreturn]] static void Complain(std::string_view complaint) {
    fmt::print(stderr, "{}\n", complaint);
    _exit(1);
  }

  void EndFrame() {
    if (LoggedErrorCount() > _errorsAtBirth) Complain("an error was logged");
    if (IdleGameSaveLoader::IsLoaded()) Note(Possessions::Now());
    if (Time().RealNow() < _deathTime) return;
    std::this_thread::sleep_for(std::chrono::microseconds(_random.Range(0, 2000)));  // into the midst of a write
    raise(SIGKILL);
  }

  void Note(const Possessions& now) {
    if (_last == now) return;
    if (_last) {
      CheckChange(*_last, now);
    } else {
      CheckInheritance(now);
    }
    std::ofstream(_diary, std::ios::app) << now.Line();
    if (_last && (now.Level != _last->Level || now.Upgrades != _last->Upgrades)) MeetMilestone();
    _last = now;
  }

  // The diary is then begun anew, so that nothing older than this life's start will do for the next.
  void CheckInheritance(const Possessions& restored) const {
    const std::string diary = ReadFile(_diary);
    if (!diary.empty() && diary.find(restored.Line()) == std::string::npos) {
      Complain(fmt::format("the game began with {}but the life before had only\n{}", restored.Line(), diary));
    }
    WriteFile(_diary, "");
  }

  static void CheckChange(const Possessions& before, const Possessions& after) {
    int due = 0;
    if (after.Level == before.Level + 1) {
      frame::AssetProvider assets;
      due += frame::StaticData(assets).GetBuildingData(before.Level)->completionReward;
    }
    for (const auto& [id, level] : after.Upgrades) {
      const bool isNew = !before.Upgrades.contains(id) || before.Upgrades.at(id) != level;
      if (isNew && level > 0 && !UpgradesData::IsLastPurchasedWithRewardedAd(id, false)) {
        due -= UpgradesData::GetPriceForLevel(id, level - 1);
      }
    }
    const bool isLevelSound = after.Level == before.Level || after.Level == before.Level + 1;
    if (isLevelSound && (due == 0 || std::abs(after.Money - before.Money - due) <= kMostPickedUp)) return;
    Complain(fmt::format("one frame made\n{}out of\n{}", after.Line(), before.Line()));
  }

  // A new level or upgrade is the moment at which a kill does most harm. If the game is spared, the news must reach the
  // disk with no further frame, and nothing older will do from then on.
  void MeetMilestone() {
    if (_random.Value() < 0.5F) {
      _deathTime = Time().RealNow() + _random.Range(0.0F, 0.1F) - 0.03;
      return;
    }
    const auto isSaved = [](const PreferenceValues& saved, const std::string& key, const PreferenceValue& value) {
      return saved.contains(key) && saved.at(key) == value;
    };
    const std::string levelKey(shell::ProgressionInfo::CURRENT_LEVEL_SAVE_KEY);
    const Possessions now = Possessions::Now();
    const std::string upgrades = ToJson(IdleGameSaveLoader::GetCurrentUpgradeLevels());
    const bool hasArrived = Eventually([&] {
      const PreferenceValues saved = LoadPreferences(App().SaveDir).Values;
      return (now.Level == 0 || isSaved(saved, levelKey, now.Level)) &&
             isSaved(saved, mechanic::SavePaths::CurrentUpgradeLevelsKey(), upgrades);
    });
    if (!hasArrived) Complain("this was never saved: " + now.Line());
    WriteFile(_diary, now.Line());
  }

  Random _random;
  std::filesystem::path _diary;
  int _errorsAtBirth = LoggedErrorCount();
  playtest::Driver _driver;
  double _deathTime = 0;
  std::optional<Possessions> _last;
};

TEST(KillTest, TheGameAlwaysStartsAgainFromAConsistentRecentSave) {
  const support::TempDir folder;
  const std::filesystem::path diary = folder.Path() / "diary";
  EngineOptions options{{ProjectContentDir()}, folder.Path() / "save", app::RegisterTypes};
  if (SoakSeed() % 2 == 0) std::filesystem::copy(FixtureDir("saved_game"), options.SaveDir);

  Random random(SoakSeed());
  for (int life = 0; life < SoakAmount(8, 40); ++life) {
    options.Seed = random.Next();
    const pid_t child = fork();
    if (child == 0) {
      SetLogSink([](LogLevel level, std::string_view message) {
        if (level != LogLevel::Info) fmt::print(stderr, "{}\n", message);
      });
      Life(options, diary).Live();
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "in life " << life << "\n" << ReadFile(diary);
  }
  const std::string lastLife = ReadFile(diary);
  EXPECT_THAT(lastLife, StartsWith("level"));
  fmt::print("The last life began with {}\n", lastLife.substr(0, lastLife.find('\n')));
}

}  // namespace
