// The real window on a virtual X server, with mouse and key events that come through that server.
#include "engine/device/window.h"

#include <csignal>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/types.h"
#include "engine/device/main_loop.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/queries.h"
#include "frame/view.h"
#include "game/states/game_config.h"
#include "support/process.h"
#include "tools/playtest/player.h"
#include "tools/playtest/state.h"

namespace {

using namespace engine;
using namespace support;
using namespace testing;

// How long one deed may take to show its effect, counted anew for each.
constexpr double kPatience = 60;  // seconds
// MatchesRegex has to match the whole text, so a second line or a missing line break fails.
constexpr const char* kOneLine = "orvendale: [^\n]+\n";

// Each test has an X server of its own: the process is a member, so it is started before SetUp and
// lives as long as the fixture.
class WindowTest : public EngineTest {
 protected:
  void SetUp() override {
    // Xvfb prints the number of its display once it can be used. The line break shows that the
    // number is complete, as a lone `1` could be the start of `12`.
    ASSERT_TRUE(Eventually([&] { return _server.Output().ends_with('\n'); })) << _server.Errors();
    setenv("DISPLAY", fmt::format(":{}", std::stoi(_server.Output())).c_str(), 1);
    // Either variable could lead the window to something other than the virtual server.
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
  }

  static std::string Xdotool(const std::string& commands) {
    // The search with --sync waits for as long as it finds no window, so timeout ends it and the
    // exit code then fails the test.
    Process tool({"sh", "-c", "timeout 60 xdotool " + commands});
    EXPECT_EQ(tool.Wait(), 0) << commands << ": " << tool.Errors();
    return tool.Output();
  }

  // Waits until the game's window shows.
  static std::string OnWindow(const std::string& commands) {
    return Xdotool("search --sync --onlyvisible --name Orvendale " + commands);
  }

  std::vector<std::string> Game() const { return {BuiltProgram("orvendale"), "--save-dir", options.SaveDir}; }

  // Each deed, a command of xdotool, is done when the one before has had its effect.
  struct Deed {
    // A function rather than a text, so that a command can depend on how things stand when its
    // turn comes, such as where a button is.
    std::function<std::string()> Command;
    std::function<bool()> HasHadEffect;
  };

  static Deed Do(std::string command, std::function<bool()> hasHadEffect) {
    return {[command = std::move(command)] { return command; }, std::move(hasHadEffect)};
  }

  // Takes one step per frame at most. With two deeds, the first frame sends deed 1; later frames
  // return early until its effect shows, then deed 2 is sent; once that has had its effect, `done`
  // equals the size and the loop quits with 0. If an effect stays out past the deadline, the loop
  // quits with 1.
  static void Perform(Engine& game, Window& window, const std::vector<Deed>& deeds) {
    Renderer renderer;
    size_t done = 0;
    std::string command;
    double deadline = kPatience;
    const int status = RunMainLoop(game, window, [&] {
      renderer.Draw(Screen().Size(), &Ui());
      if (Time().RealNow() > deadline) return App().Quit(1);
      if (done > 0 && !deeds[done - 1].HasHadEffect()) return;
      if (done == deeds.size()) return App().Quit();
      deadline = Time().RealNow() + kPatience;
      // `done` is raised as the deed is sent, so it is the number, counted from 1, of the deed
      // being waited for, and the message below can name it.
      command = deeds[done++].Command();
      OnWindow(command);
    });
    EXPECT_EQ(status, 0) << "no effect from deed " << done << ": " << command;
  }

 private:
  Process _server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1000x800x24", "-nolisten", "tcp", "-noreset"}};
};

TEST_F(WindowTest, RealMouseKeyAndWindowEventsReachTheGame) {
  options.ContentDirs = {FixtureDir("buttons"), ProjectContentDir()};
  Engine game(options);
  Window window("Orvendale", {360, 640});
  game.Start();
  int clicks = 0;
  const Subscription button = FindVisible("Open")->Target->GetComponent<Button>()->Clicked.Subscribe([&] { ++clicks; });
  int suspensions = 0;
  // Calls Xdotool directly, because OnWindow would wait for a visible window and this one is
  // hidden until windowmap shows it again.
  const Subscription hidden = App().Suspending.Subscribe([&] {
    ++suspensions;
    Xdotool("keyup w search --name Orvendale windowmap");  // the release goes elsewhere
  });

  // xdotool counts y from the top and the game from the bottom, so 240 in a window 640 high is 640
  // - 240 = 400. An x of 400 lies beyond the width of 360: with the button held, the pointer is
  // followed outside the window. W is still down when the window is hidden, and must not stay
  // held.
  const std::vector deeds = {
      Do("windowfocus", [] { return App().HasFocus(); }),
      Do("mousemove --window %1 90 50 click 1", [&] { return clicks == 1; }),
      Do("mousemove --window %1 200 300 mousedown 1", [] { return Input().PrimaryButton().Held; }),
      Do("mousemove --window %1 400 240", [] { return Input().PointerPosition() == Vec2(400, 400); }),  // outside
      Do("mouseup 1", [] { return !Input().PrimaryButton().Held; }),
      Do("windowsize 500 300", [] { return Screen().Size() == Int2(500, 300); }),
      Do("keydown --window 0 w", [] { return Input().IsHeld(Key::W); }),
      Do("windowunmap", [&] { return suspensions == 1 && !Input().IsHeld(Key::W); }),
  };
  Perform(game, window, deeds);
}

TEST_F(WindowTest, TheRealGameIsStartedAndWalkedWithTheMouseAndWithEachKey) {
  options.RegisterTypes = app::RegisterTypes;
  Engine game(options);
  Window window("Orvendale", {180, 320});
  Content().Load<game::GameConfig>("config/GameConfig").tutorialIsEnabled = false;  // its flights hold the player
  game.Start();

  // A button that is shown may still lie under something that would take the click.
  const auto canClick = [](const char* name) {
    const auto target = FindVisible(name);
    return target && target->Cover == nullptr;
  };
  const auto click = [](const char* name) {
    // The point is looked up when the deed is done, since the button need not be there while the
    // list is built. Its y is turned over for xdotool: 100 in a window 320 high becomes 220.
    return [name] {
      const Int2 point = FindVisible(name)->Point;
      return fmt::format("mousemove --window %1 {} {} click 1", point.x, Screen().Height() - point.y);
    };
  };
  const auto position = [] { return frame::PositionOf(playtest::FindPlayer()); };
  // One start is enough for all walks, as each sets it anew just before its own command and no two
  // are under way at once.
  Vec3 from{};
  const auto walk = [&](const std::string& command, Vec3 way) {
    return Deed{[&, command] {
                  from = position();
                  // Only progress along `way` counts: a step sideways adds nothing and one
                  // backward counts against it.
                  return command;
                },
                [&, way] { return glm::dot(position() - from, way) > 0.5F; }};
  };
  // The button goes down at y 200, so 150 pulls upward and 250 downward from there. Each key is
  // released in the same command that presses the next, so that two directions don't mix.
  const std::vector<Deed> deeds = {
      Do("windowfocus", [&] { return App().HasFocus() && canClick("Accept"); }),
      {click("Accept"), [&] { return canClick("TapToStart"); }},
      {click("TapToStart"),
       [] { return playtest::ReportState()["state"] == "GamePlayState" && !IsVisible("TapToStart"); }},
      Do("mousemove --window %1 90 200 mousedown 1", [] { return Input().PrimaryButton().Held; }),
      walk("mousemove --window %1 90 150", kForward),
      walk("mousemove --window %1 90 250", -kForward),
      Do("mouseup 1", [] { return !Input().PrimaryButton().Held; }),
      walk("keydown --window 0 w", kForward),
      walk("keyup --window 0 w keydown --window 0 a", -kRight),
      walk("keyup --window 0 a keydown --window 0 s", -kForward),
      walk("keyup --window 0 s keydown --window 0 d", kRight),
  };
  Perform(game, window, deeds);
}

TEST_F(WindowTest, TheGameFitsTheScreenRefusesASecondCopyAndQuitsCleanlyWhenTerminated) {
  Process first(Game());
  // This also waits for the first game's window, so the second copy is started while the first is
  // surely running.
  EXPECT_THAT(OnWindow("getwindowgeometry"), HasSubstr("405x720"));

  Process second(Game());
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_THAT(second.Errors(), AllOf(MatchesRegex(kOneLine), HasSubstr("another copy")));

  first.Signal(SIGTERM);
  // A process killed by the signal would not end with 0: the game has to catch it and quit by
  // itself.
  EXPECT_EQ(first.Wait(), 0) << first.Errors();
}

TEST(NoDisplayTest, TheGameSaysSoInOneLine) {
  const support::TempDir saves;
  // One display is not named at all, the other names a server that isn't there. The unset
  // variables leave no other way to a screen.
  for (const char* display : {"DISPLAY=", "DISPLAY=:4711"}) {
    Process game({"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", display, BuiltProgram("orvendale"),
                  "--save-dir", saves.Path()});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Errors(), AllOf(MatchesRegex(kOneLine), HasSubstr("no display")));
  }
}

}  // namespace
