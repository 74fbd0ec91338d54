/*
 * Keeps running statistics on how fast the bot gets on and writes them out as JSON. ObservePace
 * adds each slice of time to the current level's record, then compares the achievements and
 * lessons with the totals of the previous call. All of it is held in one global Pace, which
 * ReportPace reads without changing it. The differences are right only if each slice is reported
 * once, after it has been played.
 */
#include "tools/playtest/bot/pace.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/global.h"
#include "game/mining/minable.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/storage_roles.h"
#include "mechanic/saveload/save_loader.h"
#include "mechanic/zones/unlockable.h"
#include "shell/levels/progression.h"
#include "tools/playtest/bot/lessons.h"
#include "tools/playtest/bot/shopping.h"
#include "tools/playtest/bot/sight.h"

namespace playtest {
namespace {

// Times are real seconds, ads included.
struct LevelPace {
  double Seconds = 0;
  // The stretch still going on; LongestLull keeps its maximum. Both belong to one level, so a new
  // level starts from zero.
  double Lull = 0;
  double LongestLull = 0;
  int Lessons = 0;
};

struct Pace {
  std::map<int, LevelPace> Levels;
  // From upgrade id to level index.
  std::map<int, int> WithinReach;
  std::optional<double> FirstTree;
  // The total at the last observation, empty before the first.
  std::optional<int> Lessons;
  Wide Achievements = 0;
};

bool HasATreeFallen() {
  for (auto [entity, minable] : All<game::MinableResource, game::DeadTag>()) {
    if (minable.ResourceTypeIdToSpawn == IdOf(game::ResourceTypesEnum::Wood)) return true;
  }
  return false;
}

// Rises with each piece built, zone opened and upgrade bought.
Wide CountAchievements() {
  // Zones still to be unlocked are subtracted, so opening one raises the sum: 10 pieces, 4 locked
  // zones and 3 upgrade levels make 9, and with 3 zones locked 10.
  Wide count = Wide{CountBuiltPieces()} - All<mechanic::UnlockProgress>().Count();
  for (const auto& [id, level] : mechanic::IdleGameSaveLoader::GetCurrentUpgradeLevels().ToDictionary()) count += level;
  return count;
}

Wide MoneyLyingAbout() {
  Wide amount = 0;
  for (auto [pile, held] : All<mechanic::EmployeesCanTakeTag, mechanic::ResourceInventory>())
    amount += held.InventoryComponent->ResourceAmountOfType(IdOf(game::ResourceTypesEnum::Money));
  return amount;
}

// Returns whether there is one.
bool NoteUpgradesWithinReach(Pace& pace, int level) {
  const Wide means = Money() + MoneyLyingAbout();
  bool isAny = false;
  for (const Purchase& offer : UpgradesOnOffer()) {
    if (offer.Price > means) continue;
    // emplace leaves an existing entry alone, so the first level in which the upgrade was
    // affordable stands.
    pace.WithinReach.emplace(IdOf(offer.Upgrade), level);
    isAny = true;
  }
  return isAny;
}

}  // namespace

void ObservePace(double seconds) {
  Pace& pace = engine::Global<Pace>();
  const int index = shell::ProgressionInfo::CurrentLevel();
  LevelPace& level = pace.Levels[index];
  level.Seconds += seconds;
  if (!pace.FirstTree && HasATreeFallen()) pace.FirstTree = level.Seconds;

  const bool isTempted = NoteUpgradesWithinReach(pace, index);
  // The new count is stored and the old one compared with it, so a change in either direction ends
  // the lull. Without one, a lull of 12 and a slice of 0.5 give 12.5.
  const Wide before = std::exchange(pace.Achievements, CountAchievements());
  level.Lull = isTempted || pace.Achievements != before ? 0 : level.Lull + seconds;
  level.LongestLull = std::max(level.LongestLull, level.Lull);

  const int lessons = CountLessonsDone();
  // On the first call the fallback makes the difference zero, so lessons completed in an earlier
  // session aren't credited to this level. Later, going from 3 to 5 adds 2.
  level.Lessons += lessons - pace.Lessons.value_or(lessons);
  pace.Lessons = lessons;
}

Json ReportPace() {
  const Pace& pace = engine::Global<Pace>();
  // firstTree stays null until a tree has fallen, and the objects stay empty rather than absent.
  Json report = {{"firstTree", nullptr}, {"withinReach", Json::object()}, {"levels", Json::object()}};
  if (pace.FirstTree) report["firstTree"] = Rounded(*pace.FirstTree);
  for (const auto& [upgrade, level] : pace.WithinReach) report["withinReach"][std::to_string(upgrade)] = level;
  for (const auto& [index, level] : pace.Levels) {
    report["levels"][std::to_string(index)] = {{"minutes", Rounded(level.Seconds / 60)},
                                               {"longestLull", Rounded(level.LongestLull)},
                                               {"lessons", level.Lessons}};
  }
  return report;
}

}  // namespace playtest
