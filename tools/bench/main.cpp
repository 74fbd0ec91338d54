/*
 * Runs the chosen sections of the benchmark in a fixed order and turns the outcome into an exit
 * code. The table in kSections drives everything: the help text, the check of the names given and
 * the run itself, so a new section needs only a row there. One Table goes through all the sections
 * and adds up their missed limits.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <string>

#include "app/command_line.h"
#include "engine/core/log.h"
#include "tools/bench/game_bench.h"
#include "tools/bench/loops.h"

namespace bench {
namespace {

constexpr std::string_view kUsage = R"(Usage: bench [SECTION]...

Prints what the game costs, each figure beside its limit. Exits with 1 if a limit is missed or the game logs an error.
Updates are timed in processor time, and pictures on the wall clock. Without a section, all are run.

)";

struct Section {
  std::string_view Name;
  std::string_view Title;
  void (*Measure)(Table&);
};

// The campaign comes before whatever would leave its own memory in the process.
constexpr auto kSections = std::to_array<Section>({
    {"campaign", "The bot plays 27 levels, without drawing", MeasureCampaign},
    {"launch", "From launch to the start screen, beside the fixed waits", MeasureLaunch},
    {"busy", "A busy level: every carrier hired and customers queueing", MeasureBusyLevel},
    {"ground", "Units lying on the ground", MeasureUnitsOnGround},
    {"drawing", "Drawing every level", MeasureDrawing},
    {"loops", "Parts of the engine on their own", MeasureLoops},
});

std::string Usage() {
  std::string text(kUsage);
  for (const Section& section : kSections) text += fmt::format("  {:<10}{}\n", section.Name, section.Title);
  return text;
}

// The set makes a repeated name count once and forgets the order of the arguments, as the sections
// run in the order of kSections. Its transparent comparison lets Run look up a string_view without
// building a string.
std::set<std::string, std::less<>> TakeSectionNames(app::CommandLine& commandLine) {
  std::set<std::string, std::less<>> names;
  while (const auto name = commandLine.TakeOperand()) {
    if (std::ranges::find(kSections, *name, &Section::Name) == kSections.end()) {
      throw app::UsageError(fmt::format("there is no section {}", *name));
    }
    names.insert(*name);
  }
  commandLine.Finish();
  return names;
}

// Goes to stderr, so that the table on stdout stays unmixed when it is redirected.
void PrintErrors(engine::LogLevel level, std::string_view message) {
  if (level == engine::LogLevel::Error) fmt::print(stderr, "{}\n", message);
}

int Run(app::CommandLine& commandLine) {
  const auto chosen = TakeSectionNames(commandLine);
  engine::SetLogSink(PrintErrors);
  Table table;
  for (const Section& section : kSections) {
    // An empty set means that no section was named, and then none is skipped.
    if (!chosen.empty() && !chosen.contains(section.Name)) continue;
    Table::BeginSection(section.Title);
    section.Measure(table);
  }
  fmt::print("\nLimits missed: {}\n", table.MissedLimits());
  // Either cause is enough to fail: an error logged by the game counts even when every figure
  // keeps its limit.
  return table.MissedLimits() == 0 && engine::LoggedErrorCount() == 0 ? 0 : app::kExitFailure;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) { return app::RunProgram(argc, argv, bench::Usage(), bench::Run); }
