/*
 * Loads the content with the game's own types registered, runs the engine's check over it and
 * prints the faults one to a line.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/types.h"
#include "engine/content/check.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace {

constexpr std::string_view kUsage = R"(Usage: check-content [--content DIR]...

Loads all of the game's content and prints each fault with its file, line and column. Exits with 1 if there is any.

  --content DIR  the content to check (default: the project's); of several, the first is laid over the rest
  --help         show this text
)";

int Check(app::CommandLine& commandLine) {
  const engine::EngineOptions options{.ContentDirs = app::TakeContentFolders(commandLine),
                                      .RegisterTypes = app::RegisterTypes};
  // Comes after the folders have been taken, so that only arguments nobody asked for are left to
  // it.
  commandLine.Finish();

  // Not used by name, but it has to exist before the check runs and until it ends.
  const engine::Engine game(options);
  const std::vector<std::string> faults = engine::ContentCheck::Run();
  for (const std::string& fault : faults) fmt::print("{}\n", fault);
  // Errors that were only logged, perhaps while the engine started, fail the check too, even with
  // an empty list of faults.
  if (!faults.empty() || engine::LoggedErrorCount() > 0) return app::kExitFailure;
  fmt::print("The content has no faults.\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return app::RunProgram(argc, argv, kUsage, Check); }
