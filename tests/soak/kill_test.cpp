// The game is killed again and again while the bot plays it, at random moments and while units fly or machines work.
// Each life writes down what the player owns whenever that changes. What one frame changes must add up, and the next
// life must begin with what some frame ended with: the same level, money and upgrades, and at least the coins and units
// that the player had when the saved values were those that it began with.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "app/types.h"
#include "engine/storage/preferences.h"
#include "frame/asset_provider.h"
#include "frame/lifetime.h"
#include "frame/scene_containers.h"
#include "frame/static_data.h"
#include "game/buildings/building.h"
#include "game/buildings/counters.h"
#include "game/buildings/delivery.h"
#include "game/transform/cycle.h"
#include "mechanic/resources/stack.h"
#include "mechanic/resources/storage_roles.h"
#include "mechanic/saveload/save_loader.h"
#include "mechanic/saveload/save_records.h"
#include "mechanic/transfer/custody.h"
#include "mechanic/transfer/flight.h"
#include "mechanic/transfer/transfer.h"
#include "mechanic/upgrades/upgrades_data.h"
#include "mechanic/zones/interactors.h"
#include "mechanic/zones/unlockable.h"
#include "shell/currency/wallets.h"
#include "shell/levels/progression.h"
#include "soak/soak.h"
#include "support/process.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/ledger.h"
#include "tools/playtest/report.h"
#include "tools/playtest/script.h"
#include "tools/playtest/world_report.h"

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
    const shell::Wallet& wallet = frame::AppContainer::Instance()->Component<shell::WalletsFacade>()->Player();
    return {shell::ProgressionInfo::CurrentLevel(), wallet.Amount() + wallet.Incoming(),  // what is on its way is his
            IdleGameSaveLoader::GetCurrentUpgradeLevels().ToDictionary()};
  }

  std::string Line() const { return fmt::format("level {}, money {}, upgrades {}\n", Level, Money, Upgrades); }
  bool operator==(const Possessions&) const = default;
};

// What the player paid in all for the levels of upgrades that `after` has beyond `before`, rewarded ones aside.
int PriceOfUpgrades(const std::map<int, int>& before, const std::map<int, int>& after) {
  int price = 0;
  for (const auto& [id, level] : after) {
    if (UpgradesData::IsLastPurchasedWithRewardedAd(id, false)) continue;
    const auto had = before.find(id);
    for (int bought = had != before.end() ? had->second : 0; bought < level; ++bought) {
      price += UpgradesData::GetPriceForLevel(id, bought);
    }
  }
  return price;
}

// What the saved values of the player's things were at the end of a frame, and what he had then: coins (in the wallet,
// in the air, on piles, paid into zones), units of each type (wherever they are, the grinder's way included), what
// the building has been sent and the level of each upgrade. Carriers, customers and what lies on the ground are not
// kept.
struct Holdings {
  size_t Saved = 0;  // of the stored values
  std::map<std::string, int> Had;

  static size_t SavedNow() {
    std::string values;
    for (const std::string& key :
         {mechanic::SavePaths::InventoriesKey(), mechanic::SavePaths::BuildingProgressCollectionKey(),
          mechanic::SavePaths::UnlockablesRemainingCostsKey(), mechanic::SavePaths::CurrentUpgradeLevelsKey()}) {
      values += Preferences().GetString(key) + '\n';
    }
    values += std::to_string(Preferences().GetInt(shell::Wallet::SaveKeyOf(0)));
    return std::hash<std::string>()(values);
  }

  static Holdings Now(ecs::World& world) {
    Holdings now{SavedNow(), {}};
    for (const auto& [id, level] : IdleGameSaveLoader::GetCurrentUpgradeLevels().ToDictionary()) {
      now.Had[fmt::format("upgrade {}", id)] = level;
    }
    const auto count = [&](int type, bool isMoney, int amount) {
      now.Had[isMoney ? "coins" : fmt::format("units {}", type)] += amount;
    };
    now.Had["coins"] += frame::AppContainer::Instance()->Component<shell::WalletsFacade>()->Player().Amount();

    // Whatever a machine works on is counted as its input's or its output's.
    std::map<const mechanic::InventoryComponent*, std::map<int, int>> held;
    std::set<ecs::Entity> inMachines;
    for (auto [machine, cycle] : ecs::Filter<game::TransformInProgress>(world)) {
      const ecs::Entity unit = cycle.ResourceEntity;
      const ecs::Entity holder = cycle.ResourceIsTransformed ? cycle.OutputStorageEntity : cycle.InputStorageEntity;
      if (!unit.IsAlive() || !holder.IsAlive()) continue;
      const auto& resource = unit.Get<mechanic::ResourceUnit>();
      held[mechanic::FindInventory(holder)][resource.ResourceTypeId] += resource.ResourceAmount;
      inMachines.insert(unit);
    }
    for (auto [entity, unit] : ecs::Filter<mechanic::ResourceUnit>(world)) {
      if (entity.Has<frame::DestroyTag>() || entity.Has<game::TargetBuilding>() || inMachines.contains(entity))
        continue;
      ecs::Entity bound = mechanic::HolderOf(entity);
      if (const auto* heading = entity.Find<mechanic::ResourceTargetReceiver>(); bound.IsNull() && heading) {
        bound = heading->ReceiverEntity;
      }
      if (bound.Has<mechanic::PlayerInteractorTag>() || bound.Has<mechanic::UnlockProgress>() ||
          bound.Has<mechanic::GarbageCollectorTag>()) {
        count(unit.ResourceTypeId, unit.IsMoney, unit.ResourceAmount);
      } else if (const auto* inventory = mechanic::FindInventory(bound); inventory && inventory->SaveLoadIsEnabled()) {
        held[inventory][unit.ResourceTypeId] += unit.ResourceAmount;
      }
    }
    // A full pile counts more than it shows.
    for (auto [holder, holding, stack] : ecs::Filter<mechanic::ResourceInventory, mechanic::ResourceStorage>(world)) {
      const mechanic::InventoryComponent& inventory = *holding.InventoryComponent;
      if (!inventory.SaveLoadIsEnabled() || holder.Has<mechanic::PlayerInteractorTag>()) continue;
      std::map<int, int>& units = held[&inventory];
      for (const auto& [type, amount] : inventory.GetResources()) units[type] = std::max(units[type], amount);
    }
    for (const auto& [inventory, units] : held) {
      for (const auto& [type, amount] : units) {
        count(type, inventory->resourcesConfig->GetResourceParameters(type).isMoney, amount);
      }
    }

    for (const ecs::Entity zone : ecs::Filter<mechanic::UnlockableZoneTag, frame::EngineView>(world).Entities()) {
      const auto& progress = frame::ObjectOf(zone).RequireComponent<mechanic::UnlockProgressComponent>();
      const int cost = progress.unlockablesConfig->GetUnlockableParameters(progress.unlockableId).unlockCost;
      now.Had["coins"] += cost - progress.GetRemainingCost();
    }
    for (auto [entity, site] : ecs::Filter<game::BuildingSite>(world)) {
      for (const game::BuildingStages& stage : site.BuildingComponent->stages) {
        for (const auto& part : stage.requiredMaterialsLists) {
          for (const game::ResourceRequirement& requirement : part->resourceRequirements) {
            now.Had[fmt::format("built {}", requirement.resourceTypeId)] += requirement.startCollectionAmount;
          }
        }
      }
    }
    return now;
  }

  // What this has of each thing that `before` had; the shortfalls, added up.
  int Shortfall(const Holdings& before) const {
    int missing = 0;
    for (const auto& [thing, amount] : before.Had) {
      const auto found = Had.find(thing);
      missing += std::max(0, amount - (found != Had.end() ? found->second : 0));
    }
    return missing;
  }

  // What this has of units and of what was built beyond what `before` had: units made twice, added up. Coins are not
  // counted, as money can come by chance in the same frame.
  int Surplus(const Holdings& before) const {
    int extra = 0;
    for (const auto& [thing, amount] : Had) {
      if (thing == "coins") continue;
      const auto found = before.Had.find(thing);
      extra += std::max(0, amount - (found != before.Had.end() ? found->second : 0));
    }
    return extra;
  }

  std::map<int, int> Upgrades() const {
    std::map<int, int> levels;
    for (const auto& [thing, amount] : Had) {
      if (thing.starts_with("upgrade ")) levels[std::stoi(thing.substr(8))] = amount;
    }
    return levels;
  }

  static Holdings Parse(const std::string& line) {
    std::istringstream words(line);
    Holdings holdings;
    words >> holdings.Saved;
    std::string thing;
    for (int amount = 0; words >> std::quoted(thing) >> amount;) holdings.Had[thing] = amount;
    return holdings;
  }

  // The saved values, then each thing and its amount.
  std::string Line() const {
    std::string line = std::to_string(Saved);
    for (const auto& [thing, amount] : Had) line += fmt::format(" \"{}\" {}", thing, amount);
    return line + '\n';
  }
};

// One run of the game, in a child process. It ends by SIGKILL, or with status 1 if it has seen something wrong.
class Life {
 public:
  // The diary's folder also gets the holdings of each frame, and a line for each death and each start.
  Life(const EngineOptions& options, std::filesystem::path diary)
      : _random(options.Seed),
        _diary(std::move(diary)),
        _holdings(_diary.parent_path() / "holdings"),
        _events(_diary.parent_path() / "events"),
        _driver(options, 30) {}

  [[noreturn]] void Live() {
    _deathTime = _random.Range(0.0F, kLongestLife);
    _deathMoment = static_cast<Moment>(_random.Range(0, 3));
    const Subscription frames = Phases().EndOfFrame.Subscribe([this] { EndFrame(); });
    // The bot plays on until the kill, however long its moment keeps it waiting; a milestone may move it later.
    std::istringstream script("start");
    playtest::RunScript(script, "life", _driver);
    while (Time().RealNow() <= _deathTime + kLongestWait + 1) {
      std::istringstream more(fmt::format("play {}", kLongestWait));
      playtest::RunScript(more, "life", _driver);
    }
    Complain("the game could not be played");
  }

 private:
  static constexpr float kLongestLife = 180;  // seconds; the bot goes shopping only after a while
  static constexpr int kMostPickedUp = 50;    // money that may reach or leave the wallet by chance in the same frame
  static constexpr float kLongestWait = 30;   // seconds, for a moment of the kind chosen
  static constexpr std::string_view kRoundWon = "won";  // follows the holdings of the frame that won a round

  enum class Moment { Any, Flight, Cycle };

  [[noreturn]] static void Complain(std::string_view complaint) {
    fmt::print(stderr, "{}\n", complaint);
    _exit(1);
  }

  void EndFrame() {
    if (LoggedErrorCount() > _errorsAtBirth) Complain("an error was logged");
    ecs::World* world = playtest::FindWorld();
    const bool isSettled = world != nullptr && IsSettled(*world);
    if (isSettled) {
      CheckLedger();
      Note(Holdings::Now(*world));
    }
    if (IdleGameSaveLoader::IsLoaded()) Note(Possessions::Now());
    if (Time().RealNow() < _deathTime || (isSettled && !IsTheMoment(*world))) return;
    std::ofstream(_events, std::ios::app) << fmt::format("kill {}\n", static_cast<int>(_deathMoment));
    std::this_thread::sleep_for(std::chrono::microseconds(_random.Range(0, 2000)));  // into the midst of a write
    raise(SIGKILL);
  }

  // No unit is made twice or lost within a life: the game's own ledger finds every counted unit with its holder.
  static void CheckLedger() {
    playtest::Json state;
    playtest::ReportLedger(state);
    if (!state["ledger"].empty()) Complain("the units and their counters disagree: " + state["ledger"].dump());
  }

  // The level stands and all that was saved is back in it.
  static bool IsSettled(ecs::World& world) {
    const auto none = [&world]<class T>(T /*tag*/) { return ecs::Filter<T>(world).IsEmpty(); };
    bool isRespawning = false;
    for (auto [request, spawn] : ecs::Filter<mechanic::SpawnResource>(world)) isRespawning |= spawn.LoadedResource;
    return !ecs::Filter<mechanic::PlayerInteractorTag>(world).IsEmpty() && !isRespawning &&
           none(mechanic::LoadInventoryTag{}) && none(mechanic::RespawnLoadedResourcesTag{}) &&
           none(game::LoadBuildingProgressTag{});
  }

  bool IsTheMoment(ecs::World& world) const {
    if (Time().RealNow() > _deathTime + kLongestWait) return true;
    switch (_deathMoment) {
      case Moment::Flight: return !ecs::Filter<mechanic::FlyingToDestination>(world).IsEmpty();
      case Moment::Cycle: return !ecs::Filter<game::TransformInProgress>(world).IsEmpty();
      case Moment::Any: break;
    }
    return true;
  }

  void Note(const Holdings& now) {
    if (!_lastHoldings) CheckInheritance(now);
    if (_lastHoldings && _lastHoldings->Line() == now.Line()) return;
    std::ofstream(_holdings, std::ios::app) << now.Line();
    _lastHoldings = now;
  }

  // Among the frames of the life before whose saved values are those that this one began with, one at least had no
  // more than this one has now, nor fewer units. Between levels, or when the store was written in a frame that was not
  // noted as the level was not settled, no frame has those values: then one at least of the frames since the round was
  // won had no more coins and units than this start, as what flies to the grinder is either still a unit or already
  // its price, once the price of the upgrades that this start has beyond that frame is paid. The holdings are then
  // begun anew.
  void CheckInheritance(const Holdings& restored) const {
    std::istringstream lines(ReadFile(_holdings));
    std::optional<int> shortfall;
    std::string closest;
    std::vector<std::string> frames;
    size_t won = std::string::npos;  // the index of the frame that won the round
    for (std::string line; std::getline(lines, line);) {
      if (line == kRoundWon) {
        won = frames.size() - 1;
        continue;
      }
      frames.push_back(line);
      const Holdings before = Holdings::Parse(line);
      if (before.Saved != restored.Saved) continue;
      const int missing = restored.Shortfall(before) + restored.Surplus(before);
      if (!shortfall || missing < *shortfall) std::tie(shortfall, closest) = std::pair(missing, line);
    }
    if (!shortfall && !frames.empty()) {
      // The new level's site is not the old one's, and a start of it may bring units of its own.
      for (size_t frame = won < frames.size() ? won : frames.size() - 1; frame < frames.size(); ++frame) {
        Holdings before = Holdings::Parse(frames[frame]);
        std::erase_if(before.Had, [](const auto& thing) { return thing.first.starts_with("built"); });
        before.Had["coins"] -= PriceOfUpgrades(before.Upgrades(), restored.Upgrades());
        const int missing = restored.Shortfall(before);
        if (!shortfall || missing < *shortfall) std::tie(shortfall, closest) = std::pair(missing, before.Line());
      }
      std::ofstream(_events, std::ios::app) << fmt::format("start between levels {}\n", *shortfall);
    } else {
      std::ofstream(_events, std::ios::app) << (shortfall ? fmt::format("start {}\n", *shortfall) : "start afresh\n");
    }
    if (shortfall > 0) Complain(fmt::format("the game began with\n{}but it had had\n{}\n", restored.Line(), closest));
    WriteFile(_holdings, "");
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
    if (_last && now.Level != _last->Level) std::ofstream(_holdings, std::ios::app) << kRoundWon << '\n';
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
    WriteFile(_holdings, _lastHoldings ? _lastHoldings->Line() : "");
  }

  Random _random;
  std::filesystem::path _diary;
  std::filesystem::path _holdings;
  std::filesystem::path _events;
  Moment _deathMoment = Moment::Any;
  std::optional<Holdings> _lastHoldings;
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
  int backups = 0;  // kills after which a backup was there
  const int lives = SoakAmount(8, 40);
  for (int life = 0; life < lives; ++life) {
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
    // Whatever the kill cut short, the store and its backup are each whole and readable by the game, and once there
    // is a store there is a backup beside it.
    const std::filesystem::path store = options.SaveDir / "preferences.json";
    const std::filesystem::path backup = options.SaveDir / "preferences.json.backup";
    EXPECT_TRUE(!exists(store) || exists(backup)) << "in life " << life;
    backups += exists(backup) ? 1 : 0;
    const std::vector<std::string> saved = IdleGameSaveLoader::SavedKeys();
    for (const std::filesystem::path& file : {store, backup}) {
      if (!exists(file)) continue;
      for (const auto& [key, value] : ParsePreferences(ReadFile(file))) {
        if (std::ranges::find(saved, key) != saved.end()) {
          EXPECT_NO_THROW(IdleGameSaveLoader::Check(key, value)) << file << ": " << key;
        }
      }
    }
  }
  const std::string lastLife = ReadFile(diary);
  EXPECT_THAT(lastLife, StartsWith("level"));
  fmt::print("The last life began with {}\n", lastLife.substr(0, lastLife.find('\n')));
  fmt::print("A backup was there after {} of {} kills\n", backups, lives);

  std::map<std::string, int> events;
  std::istringstream lines(ReadFile(folder.Path() / "events"));
  for (std::string line; std::getline(lines, line);) ++events[line];
  fmt::print("Kills at any moment (0), in a flight (1) or in a cycle (2), and starts by what they lacked: {}\n",
             events);
}

}  // namespace
