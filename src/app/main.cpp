/*
 * Runs the game as a program: reads the command line into engine options, builds the engine,
 * window and renderer, and returns the main loop's exit status. Play calls ReadOptions before it
 * makes anything, so a mistake in the arguments is reported without a window. The engine is made
 * first and, as locals go in reverse order, destroyed last, after the renderer and the window.
 */
#include <chrono>

#include "app/command_line.h"
#include "app/types.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/device/main_loop.h"
#include "engine/device/window.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/interface.h"

namespace app {
namespace {

constexpr std::string_view kUsage = R"(Usage: orvendale [--size WxH] [--save-dir DIR] [--content DIR]

Chop, mine and build in a small valley. Drag anywhere to walk, or use W, A, S and D.

  --size WxH      the size of the window (default 720x1280, or less to fit the screen)
  --save-dir DIR  where progress is kept (default $XDG_DATA_HOME/orvendale)
  --content DIR   the game's content (default: the content folder above this program)
  --help          show this text
)";

engine::EngineOptions ReadOptions(CommandLine& commandLine) {
  engine::EngineOptions options{
      .ContentDirs = TakeContentFolders(commandLine),
      .RegisterTypes = RegisterTypes,
      .Seed = engine::SystemRandom(),
      .UtcAtStart = std::chrono::system_clock::now(),
      .UtcOffset = engine::LocalUtcOffset(),
  };
  if (const auto size = commandLine.TakeOption("--size")) options.ScreenSize = ParseSize(*size);
  const auto saveDir = commandLine.TakeOption("--save-dir");
  // Must follow the last TakeOption, or that option would itself be refused as unexpected.
  commandLine.Finish();
  options.SaveDir = saveDir ? std::filesystem::path(*saveDir) : engine::DefaultDataPath();
  return options;
}

int Play(CommandLine& commandLine) {
  const engine::EngineOptions options = ReadOptions(commandLine);
  engine::Engine game(options);
  engine::Preferences();  // locks the save folder, so that a second copy is refused before it shows a window

  engine::TuneAllocatorForDrawing();
  engine::Window window("Orvendale", options.ScreenSize);
  engine::Renderer renderer;
  // The window may be smaller than was asked for, so the screen takes the size it really got.
  engine::Screen().Resize(window.Size());

  game.Start();
  return engine::RunMainLoop(game, window, [&] { renderer.Draw(engine::Screen().Size(), &engine::Ui()); });
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) { return app::RunProgram(argc, argv, app::kUsage, app::Play); }
