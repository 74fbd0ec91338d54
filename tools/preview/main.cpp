/*
 * Reads the options, the output name and the paths from the command line, draws the contact sheet
 * and writes it as a picture. The engine must exist before the paths can be looked up, since
 * FindSubjects searches the engine's content. The graphics context is made only once the arguments
 * have proved complete.
 */
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/types.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/offscreen_context.h"
#include "tools/preview/contact_sheet.h"

namespace {

constexpr std::string_view kUsage = R"(Usage: preview OUT.png [OPTION]... PATH...

Draws models and templates side by side, each framed on a lawn in the game's light, and lists them with their sizes.
A path is a file or a folder of the content, such as nature/Pine, models/props or templates/looks.

  --size WxH     of the whole picture (default 1600x1200)
  --yaw D        degrees that the camera is turned from north (default 20)
  --pitch D      degrees that it looks down (default 35)
  --columns N    cells in a row
  --icons        add each model's icon to its cell
  --content DIR  the content to use (default: the project's); of several, the first is laid over the rest
  --help         show this text
)";

preview::SheetOptions TakeSheetOptions(app::CommandLine& commandLine) {
  // Starts from the defaults of the struct, which an option that is not given leaves as they are.
  preview::SheetOptions sheet;
  sheet.Icons = commandLine.TakeFlag("--icons");
  if (auto text = commandLine.TakeOption("--size")) sheet.Size = app::ParseSize(*text);
  if (auto text = commandLine.TakeOption("--yaw")) sheet.Yaw = static_cast<float>(app::ParseNumber(*text, -360, 360));
  if (auto text = commandLine.TakeOption("--pitch")) sheet.Pitch = static_cast<float>(app::ParseNumber(*text, 0, 90));
  // The least value is 1, because 0 stands for the automatic choice and is had by leaving the
  // option out.
  if (auto text = commandLine.TakeOption("--columns"))
    sheet.Columns = static_cast<int>(app::ParseInteger(*text, 1, 64));
  return sheet;
}

int Preview(app::CommandLine& commandLine) {
  engine::EngineOptions options;
  options.ContentDirs = app::TakeContentFolders(commandLine);
  options.RegisterTypes = app::RegisterTypes;
  const preview::SheetOptions sheet = TakeSheetOptions(commandLine);
  // The first operand is the picture, so it must be taken before the loop below uses up the rest
  // as paths.
  const auto output = commandLine.TakeOperand();

  const engine::Engine game(options);
  std::vector<std::string> files;
  while (const auto path = commandLine.TakeOperand()) {
    for (std::string& file : preview::FindSubjects(*path)) files.push_back(std::move(file));
  }
  commandLine.Finish();
  // Also keeps an empty list away from DrawContactSheet, whose grid needs at least one file.
  if (!output || files.empty()) throw app::UsageError("name a picture and what to draw (try --help)");

  const engine::OffscreenContext context;
  engine::WritePicture(preview::DrawContactSheet(files, sheet), *output);
  // A cell that fails does not stop the sheet, so the picture is written all the same, and the
  // count of logged errors is what turns the exit code into a failure.
  return engine::LoggedErrorCount() > 0 ? app::kExitFailure : 0;
}

}  // namespace

int main(int argc, char** argv) { return app::RunProgram(argc, argv, kUsage, Preview); }
