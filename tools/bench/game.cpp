/*
 * Starts the game for a benchmark on the project's content with a temporary save folder, runs
 * playtest commands on it, and hands out its entity world, throwing while there is none.
 */
#include "tools/bench/game.h"

#include "app/command_line.h"
#include "app/types.h"
#include "engine/core/log.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/script.h"
#include "tools/playtest/world_report.h"

namespace bench {
namespace {

constexpr int kFramesPerSecond = 60;

engine::EngineOptions GameOptions(const std::string& saveFolder) {
  engine::EngineOptions options = WithProjectContent();
  options.SaveDir = saveFolder;
  options.RegisterTypes = app::RegisterTypes;
  options.ScreenSize = Game::kScreenSize;
  return options;
}

}  // namespace

engine::EngineOptions WithProjectContent() {
  app::CommandLine none({});
  return {.ContentDirs = app::TakeContentFolders(none)};
}

// TemporaryFolder is the first base, so it is built before Driver and Path is ready when the
// options are made.
Game::Game() : Driver(GameOptions(Path()), kFramesPerSecond) {}

void Game::Run(std::string_view command) {
  playtest::Words words(command);
  playtest::ParseCommand(words)(*this);
}

ecs::World& Game::World() {
  ecs::World* world = playtest::FindWorld();
  engine::Require(world != nullptr, "the game has no world yet");
  return *world;
}

}  // namespace bench
