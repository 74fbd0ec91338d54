/*
 * Reads the command line, starts the game and runs one script against it, from a file or from
 * standard input. The options and the script file are dealt with before the game starts, so a
 * mistake there costs no start. The exit code joins the script's result with the count of logged
 * errors, which is read only after the game has quit.
 */
#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <limits>
#include <optional>

#include "app/command_line.h"
#include "app/types.h"
#include "engine/core/log.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/script.h"
#include "tools/playtest/temporary_folder.h"

namespace playtest {
namespace {

constexpr std::string_view kUsage =
    R"(Usage: playtest [--save-dir DIR] [--content DIR]... [--seed N] [--fps N] [--size WxH] [SCRIPT]

Runs the game without a display and as fast as it can, driven by a script from a file or from standard input: one
command a line, # for comments. Results go to standard output, one JSON object a line. Exits with 0 if every command
succeeded and the game logged no error, with 1 if not, and with 2 for a bad command line or script.

  --save-dir DIR  the save folder (default: a fresh temporary one)
  --content DIR   the content (default: the project's); of several, the first is laid over the rest
  --seed N        the seed of all randomness (default 1)
  --fps N         frames in a simulated second (default 60)
  --size WxH      the screen (default 720x1280)

Points are pixels from the top left, as in a screenshot. Each thing done to the pointer, a key or the device takes a frame.

)";

constexpr int kDefaultFramesPerSecond = 60;
constexpr int kMostFramesPerSecond = 1000;

// Takes its options out of the command line. The screen size and the seed keep the engine's
// defaults unless given.
engine::EngineOptions ReadOptions(app::CommandLine& commandLine) {
  engine::EngineOptions options{.ContentDirs = app::TakeContentFolders(commandLine),
                                .SaveDir = commandLine.TakeOption("--save-dir").value_or(""),
                                .RegisterTypes = app::RegisterTypes};
  if (const auto size = commandLine.TakeOption("--size")) options.ScreenSize = app::ParseSize(*size);
  if (const auto seed = commandLine.TakeOption("--seed")) {
    options.Seed = app::ParseInteger(*seed, 0, std::numeric_limits<long long>::max());
  }
  return options;
}

int ReadFramesPerSecond(app::CommandLine& commandLine) {
  const auto text = commandLine.TakeOption("--fps");
  return text ? static_cast<int>(app::ParseInteger(*text, 1, kMostFramesPerSecond)) : kDefaultFramesPerSecond;
}

std::ifstream OpenScript(const std::string& path) {
  std::ifstream file(path);
  // On Linux a directory can open without an error, so it is tested for separately.
  if (!file || std::filesystem::is_directory(path)) throw app::UsageError(fmt::format("{} cannot be read", path));
  return file;
}

int Run(app::CommandLine& commandLine) {
  engine::EngineOptions options = ReadOptions(commandLine);
  const int framesPerSecond = ReadFramesPerSecond(commandLine);
  const std::optional<std::string> scriptPath = commandLine.TakeOperand();
  commandLine.Finish();

  std::ifstream file;
  if (scriptPath) file = OpenScript(*scriptPath);
  // Declared before the driver, so that the folder outlives the game that saves into it, also when
  // an exception unwinds both. It stays empty when a save folder was given.
  std::optional<TemporaryFolder> freshSaves;
  if (options.SaveDir.empty()) options.SaveDir = freshSaves.emplace().Path();

  // Optional only so that the game can be ended before the errors are counted.
  std::optional<Driver> driver(std::in_place, options, framesPerSecond);
  const bool succeeded = RunScript(scriptPath ? file : std::cin, scriptPath.value_or("standard input"), *driver);
  driver.reset();  // what goes wrong while quitting counts too
  return succeeded && engine::LoggedErrorCount() == 0 ? 0 : app::kExitFailure;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
  // The list of commands is appended to the usage text, so that it comes from the commands
  // themselves.
  return app::RunProgram(argc, argv, std::string(playtest::kUsage) + playtest::DescribeCommands(), playtest::Run);
}
