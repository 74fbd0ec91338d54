#include "tools/bench/game_bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/queries.h"
#include "game/mining/drops.h"
#include "game/stairs/depth.h"
#include "game/states/ids.h"
#include "mechanic/zones/navigation.h"
#include "npc/carriers/carrier.h"
#include "npc/clients/client.h"
#include "tools/bench/game.h"
#include "tools/playtest/bot/sight.h"
#include "tools/playtest/player.h"

namespace bench {
namespace {

using playtest::All;
using playtest::FrameStats;
using playtest::Timings;

constexpr double kWorstFrame = 50;  // milliseconds

// The town hall under snow asks for every product, and by then the bot has opened everything.
constexpr int kBusyLevel = 5;

struct Footprint {
  double Megabytes = playtest::ResidentMegabytes();
  int Entities = Game::World().EntityCount();
  int Objects = engine::Scenes().ObjectCount();
};

double GrowthInPercent(double from, double to) { return 100 * (to / from - 1); }

void HireEveryCarrier() {
  for (const auto kind :
       {frame::CarrierType::WoodCarrier, frame::CarrierType::StoneCarrier, frame::CarrierType::MinesCarrier}) {
    Game::World().NewEntity(npc::EndRestSignal{kind});
  }
}

// Plays the level of that index until its building is finished, with no carrier left to rest, and calls `look` every
// second.
void PlayBusyLevel(Game& game, int level, const std::function<void()>& look) {
  constexpr int kHireInterval = 10;
  constexpr int kLongestLevel = 30 * 60;
  game.Run(fmt::format("play to {}", level));
  game.Run("start");
  game.TakeStats();
  for (int second = 0; playtest::IsPlaying(); ++second) {
    engine::Require(second < kLongestLevel, "the bot does not finish level {}", level);
    if (second % kHireInterval == 0) HireEveryCarrier();
    look();
    game.Run("play 1");
  }
}

// Round all trees and rocks alike. What falls near a miner may be picked up, so this goes on until enough lie there.
void DropUnitsUntil(Game& game, int count) {
  const auto lying = All<game::OnGroundResourceStorageTag>();
  while (lying.Count() < count) {
    int lacking = count - lying.Count();
    for (auto [minable, dropper] : All<game::ResourceDropper>()) {
      if (lacking-- <= 0) break;
      game::DropResourcesTracker::SpawnResources(1, game::IdOf(game::ResourceTypesEnum::Wood), minable);
    }
    game.Step();
  }
  game.Wait(2);
}

// Puts the player on every spot of a grid over the valley, and calls `look` once the camera is there.
void VisitWholeValley(Game& game, const std::function<void()>& look) {
  constexpr engine::Int2 kFirst{-15, -11};
  constexpr engine::Int2 kLast{15, 19};
  constexpr int kStep = 5;
  engine::NavMeshAgent& agent = *playtest::FindPlayer().Get<mechanic::Navigation>().Agent;
  for (int z = kFirst.y; z <= kLast.y; z += kStep) {
    for (int x = kFirst.x; x <= kLast.x; x += kStep) {
      if (!agent.Warp(engine::Vec3(x, 0, z))) continue;
      game.Wait(1);
      look();
    }
  }
}

// A picture every few seconds of the level, more on the stairs, where most is in view. The busy level is then seen
// from all over the valley with the building finished.
FrameStats DrawLevel(Game& game, int level) {
  constexpr int kSecondsBetweenPictures = 3;
  int second = 0;
  PlayBusyLevel(game, level, [&] {
    if (second++ % kSecondsBetweenPictures == 0 || playtest::FindPlayer().Has<game::OnStairs>()) game.Draw();
  });
  if (level == kBusyLevel) VisitWholeValley(game, [&] { game.Draw(); });
  return game.TakeStats();
}

double FramesPerSecond(const FrameStats& stats, size_t percentile) {
  return 1000 / (stats.Render.Percentile(percentile) + stats.Update.Percentile(50));
}

}  // namespace

// Levels 12 and 27 have the same building and the same landscape.
void MeasureCampaign(Table& table) {
  Game game;
  double worstFrame = 0;
  int level = 0;
  const auto playTo = [&](int goal) {
    while (level < goal) {
      game.Run(fmt::format("play to {}", ++level));
      worstFrame = std::max(worstFrame, game.TakeStats().UpdateWork.Percentile(100));
    }
    game.Wait(2);
    return Footprint{};
  };
  const Footprint early = playTo(12);
  const Footprint late = playTo(27);

  table.Add("Worst update, with loading, placing and baking", worstFrame, "ms", AtMost(kWorstFrame));
  table.Add("Memory at level index 27", late.Megabytes, "MB", AtMost(100));
  table.Add("  more than at index 12", GrowthInPercent(early.Megabytes, late.Megabytes), "%", AtMost(10));
  table.Add("Entities at level index 27", late.Entities, "");
  table.Add("  more than at index 12", GrowthInPercent(early.Entities, late.Entities), "%", AtMost(10));
  table.Add("Objects at level index 27", late.Objects, "");
  table.Add("  more than at index 12", GrowthInPercent(early.Objects, late.Objects), "%", AtMost(10));
}

// The waits are simulated, so they take no time. Of the pictures only the first of each screen is new work.
void MeasureLaunch(Table& table) {
  constexpr double kTimeout = 30;
  Timings work(CLOCK_THREAD_CPUTIME_ID);
  Timings pictures;
  std::optional<Game> game;
  const auto runUntilVisible = [&](std::string_view name) {
    const auto isVisible = [&] { return static_cast<bool>(engine::FindVisible(name)); };
    work.Measure([&] { engine::Require(game->WaitUntil(isVisible, kTimeout), "{} does not show", name); });
    pictures.Measure([&] { game->Draw(); });
  };
  work.Measure([&] { game.emplace(); });
  runUntilVisible("Accept");
  game->Run("click Accept");
  runUntilVisible("TapToStart");

  table.Add("The game's own work", work.Total() / 1000, "s", AtMost(0.5));
  table.Add("Starting the rasteriser, and the first pictures", pictures.Total() / 1000, "s");
}

void MeasureBusyLevel(Table& table) {
  Game game;
  int carriers = 0;
  int customers = 0;
  PlayBusyLevel(game, kBusyLevel, [&] {
    carriers = std::max(carriers, All<mechanic::CarrierTag>().Count() - All<mechanic::IsRestingTag>().Count());
    customers = std::max(customers, All<npc::ClientTag>().Count());
  });
  const Timings updates = game.TakeStats().UpdateWork;

  table.Add("Carriers at work", carriers, "");
  table.Add("Customers", customers, "");
  table.Add("Update, median", updates.Percentile(50), "ms", AtMost(0.3));
  table.Add("Update, 99th percentile", updates.Percentile(99), "ms", AtMost(1.5));
  table.Add("Update, worst", updates.Percentile(100), "ms", AtMost(kWorstFrame));
}

void MeasureUnitsOnGround(Table& table) {
  Game game;
  game.Run(fmt::format("play to {}", kBusyLevel));
  game.Run("start");
  const auto medianWith = [&](int units) {
    HireEveryCarrier();
    DropUnitsUntil(game, units);
    game.TakeStats();
    game.Wait(10);
    return game.TakeStats().UpdateWork.Percentile(50);
  };
  const double quarter = medianWith(1250);
  const double whole = medianWith(5000);

  table.Add("Update with 1,250, median", quarter, "ms");
  table.Add("Update with 5,000, median", whole, "ms", AtMost(3));
  table.Add("Growth for four times the units", whole / quarter, "x", AtMost(4));
}

// Every level in portrait, each with its own landscape and building, and the busy one in landscape too.
void MeasureDrawing(Table& table) {
  constexpr size_t kBusiestTenth = 90;
  std::vector<FrameStats> levels;
  {
    Game game;
    game.Resize(Game::kScreenSize);
    for (int level = 0; level <= kBusyLevel; ++level) levels.push_back(DrawLevel(game, level));
  }
  Game game;
  game.Resize({Game::kScreenSize.y, Game::kScreenSize.x});
  const FrameStats landscape = DrawLevel(game, kBusyLevel);

  const auto most = [&](int FrameStats::*figure) {
    return std::ranges::max(levels, {}, [&](const FrameStats& stats) { return stats.*figure; }).*figure;
  };
  table.Add("Most draw calls", std::max(most(&FrameStats::DrawCalls), landscape.DrawCalls), "", AtMost(120));
  table.Add("Most triangles in portrait, shadows included", most(&FrameStats::Triangles), "", AtMost(150'000));
  table.Add("Most triangles in landscape", landscape.Triangles, "", AtMost(150'000));
  // Every level is held to the limit in its busiest tenth of frames, so the slowest of them stands for all.
  const auto busiest = [](const FrameStats& stats) { return FramesPerSecond(stats, kBusiestTenth); };
  const double slowest = std::ranges::min(levels | std::views::transform(busiest));
  table.Add("Frames a second at 540x960, in the busiest tenth of every level", slowest, "", AtLeast(30));
  for (size_t level = 0; level < levels.size(); ++level) {
    table.Add(fmt::format("  at level index {}, median", level), FramesPerSecond(levels[level], 50), "");
    table.Add("    in its busiest tenth of frames", busiest(levels[level]), "");
    table.Add("    processor time for a picture there", levels[level].RenderWork.Percentile(kBusiestTenth), "ms");
  }
}

}  // namespace bench
