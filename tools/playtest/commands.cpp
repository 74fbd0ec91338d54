/*
 * Turns a line of a script into a Step that can be run later. ParseCommand finds the row of
 * kCommands by its first word and lets that row's parser read the arguments, which Call binds to
 * an action. Nothing reaches the game until the step is called with a driver. DescribeCommands
 * prints the same rows, so a new row is enough to add a command along with its help.
 */
#include "tools/playtest/commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/bot/lessons.h"
#include "tools/playtest/bot/pace.h"
#include "tools/playtest/click.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/expect.h"
#include "tools/playtest/monkey.h"
#include "tools/playtest/round.h"
#include "tools/playtest/script.h"
#include "tools/playtest/state.h"
#include "tools/playtest/world_report.h"

namespace playtest {
namespace {

struct Command {
  std::string_view Name;
  std::string_view Arguments;
  std::string_view Effect;
  // A plain function pointer, which the table's lambdas convert to because they capture nothing.
  Step (*Parse)(Words&);
};

// The step that calls `action` with the driver and these arguments.
template <class Action, class... Arguments>
Step Call(Action action, Arguments... arguments) {
  // The arguments are copied into the step, as it runs after this call has returned. std::invoke
  // lets one form serve both members of Driver, called on the driver, and free functions, which
  // take it as their first parameter.
  return [=](Driver& driver) { std::invoke(action, driver, arguments...); };
}

Step ParseKey(Words& words) {
  const auto key = engine::FindKey(words.Word());
  // The key is read in a statement of its own, before the direction. As two arguments of one call
  // the words could be read in either order.
  if (!key) throw app::UsageError("expected W, A, S or D");
  return Call(&Driver::SetKey, *key, words.Choice("down", "up"));
}

// Call hands the driver to every action, so the printers take it even where they have no use for
// it.
void PrintState(Driver& /*driver*/) { Print(ReportState()); }

void PrintSystems(Driver& /*driver*/) { Print(ReportSystems()); }

void PrintPace(Driver& /*driver*/) { Print(ReportPace()); }

void PrintStats(Driver& driver) { Print(driver.TakeStats().Report()); }

// Names are matched from the top, so a second row with the same name would never be reached.
// Parsers that need no arguments leave the words alone and rely on ParseCommand to finish the
// line.
constexpr auto kCommands = std::to_array<Command>({
    {"wait", "SECONDS", "run frames", [](Words& words) { return Call(&Driver::Wait, words.Seconds()); }},
    {"press", "X Y", "put the pointer down", [](Words& words) { return Call(&Driver::Press, words.ScreenPoint()); }},
    {"move", "X Y", "move the pointer", [](Words& words) { return Call(&Driver::Move, words.ScreenPoint()); }},
    {"release", "", "lift the pointer", [](Words&) { return Call(&Driver::Release); }},
    {"tap", "X Y", "press and release", [](Words& words) { return Call(&Driver::Tap, words.ScreenPoint()); }},
    {"click", "NAME", "tap the visible interface object of that name; fails if there is none or it is covered",
     [](Words& words) { return Call(Click, words.Rest()); }},
    {"key", "W|A|S|D down|up", "press or release a key", ParseKey},
    {"resize", "WxH", "change the screen",
     [](Words& words) { return Call(&Driver::Resize, app::ParseSize(words.Word())); }},
    {"background", "", "send the game to the background", [](Words&) { return Call(&Driver::SetInBackground, true); }},
    {"foreground", "", "bring it back", [](Words&) { return Call(&Driver::SetInBackground, false); }},
    {"start", "", "accept the consent dialog if it shows, tap to start, and return once play has begun",
     [](Words&) { return Call(StartRound); }},
    {"play", "SECONDS|to LEVEL",
     "the bot plays that long, until the level of that index (or `next`) is placed, or to the `win`", ParsePlay},
    {"ads", "on|off", "whether the bot takes rewarded ads (default on)",
     [](Words& words) { return Call(SetBotTakesAds, words.Choice("on", "off")); }},
    {"lessons", "on|off", "whether the bot does what the tutorial asks (default on)",
     [](Words& words) { return Call(SetBotHeedsLessons, words.Choice("on", "off")); }},
    {"narrate", "on|off", "whether the bot logs each errand (default off)",
     [](Words& words) { return Call(SetBotNarrates, words.Choice("on", "off")); }},
    {"monkey", "SECONDS", "random taps, double taps, drags, keys, resizes, and clicks on whatever is visible",
     [](Words& words) { return Call(RunMonkey, words.Seconds()); }},
    {"shot", "FILE.png|FILE.jpg", "render this frame to a file",
     [](Words& words) { return Call(&Driver::Shoot, words.Rest()); }},
    {"render", "on|off", "also draw every frame (default off)",
     [](Words& words) { return Call(&Driver::SetRendering, words.Choice("on", "off")); }},
    {"state", "", "print the state of the game", [](Words&) { return Call(PrintState); }},
    {"stats", "", "print the cost of the frames since the last stats", [](Words&) { return Call(PrintStats); }},
    {"pace", "", "print the bot's minutes, longest lull and tutorial steps in each level",
     [](Words&) { return Call(PrintPace); }},
    {"systems", "", "print the systems of each group in order", [](Words&) { return Call(PrintSystems); }},
    {"expect", "PATH RELATION JSON", "fail unless the state agrees: == != < <= > >= has lacks", ParseExpect},
});

}  // namespace

Step ParseCommand(Words& words) {
  const std::string name = words.Word();
  // The whole name must match, in the same case: neither `Wait` nor `wai` finds `wait`.
  const auto* command = std::ranges::find(kCommands, name, &Command::Name);
  if (command == kCommands.end()) throw app::UsageError("there is no such command (try --help)");
  Step step = command->Parse(words);
  // A parser takes only the words it needs, so the check for the end of the line has to follow it.
  words.Finish();
  return step;
}

std::string DescribeCommands() {
  std::string text;
  for (const Command& command : kCommands) {
    // Name and arguments are joined first so that they are padded as one column. `wait SECONDS`
    // has 12 characters and gets 15 spaces. The longest, `expect PATH RELATION JSON`, has 25 and
    // leaves 2. A row of 27 or more would run into its description, so widen the column before
    // adding one.
    text += fmt::format("  {:<27}{}\n", fmt::format("{} {}", command.Name, command.Arguments), command.Effect);
  }
  return text;
}

}  // namespace playtest
