// The real window on a virtual X server, with mouse and key events that come through that server.
#include "engine/device/window.h"

#include <csignal>
#include <cstdlib>

#include "engine/device/main_loop.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/queries.h"
#include "support/process.h"

namespace {

using namespace engine;
using namespace support;
using namespace testing;

constexpr double kPatience = 30;  // seconds
constexpr const char* kOneLine = "orvendale: [^\n]+\n";

class WindowTest : public EngineTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Eventually([&] { return _server.Output().ends_with('\n'); })) << _server.Errors();
    setenv("DISPLAY", fmt::format(":{}", std::stoi(_server.Output())).c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
  }

  static std::string Xdotool(const std::string& commands) {
    Process tool({"sh", "-c", "timeout 60 xdotool " + commands});
    EXPECT_EQ(tool.Wait(), 0) << commands << ": " << tool.Errors();
    return tool.Output();
  }

  // Waits until the game's window shows.
  static std::string OnWindow(const std::string& commands) {
    return Xdotool("search --sync --onlyvisible --name Orvendale " + commands);
  }

  std::vector<std::string> Game() const {
    return {BuiltProgram("orvendale"), "--save-dir", options.SaveDir,    "--content",
            FixtureDir("buttons"),     "--content",  ProjectContentDir()};
  }

 private:
  Process _server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1000x800x24", "-nolisten", "tcp", "-noreset"}};
};

TEST_F(WindowTest, RealMouseKeyAndWindowEventsReachTheGame) {
  options.ContentDirs = {FixtureDir("buttons"), ProjectContentDir()};
  Engine game(options);
  Window window("Orvendale", {360, 640});
  Renderer renderer;
  game.Start();
  int clicks = 0;
  const Subscription button = FindVisible("Open")->Target->GetComponent<Button>()->Clicked.Subscribe([&] { ++clicks; });
  int suspensions = 0;
  const Subscription hidden = App().Suspending.Subscribe([&] {
    ++suspensions;
    Xdotool("keyup w search --name Orvendale windowmap");  // the release goes elsewhere
  });

  // Each deed is done when the one before has had its effect.
  const std::vector<std::pair<std::string, std::function<bool()>>> deeds = {
      {"windowfocus", [] { return App().HasFocus(); }},
      {"mousemove --window %1 90 50 click 1", [&] { return clicks == 1; }},
      {"mousemove --window %1 200 300 mousedown 1", [] { return Input().PrimaryButton().Held; }},
      {"mousemove --window %1 400 240", [] { return Input().PointerPosition() == Vec2(400, 400); }},  // outside
      {"mouseup 1", [] { return !Input().PrimaryButton().Held; }},
      {"windowsize 500 300", [] { return Screen().Size() == Int2(500, 300); }},
      {"keydown --window 0 w", [] { return Input().IsHeld(Key::W); }},
      {"windowunmap", [&] { return suspensions == 1 && !Input().IsHeld(Key::W); }},
  };
  size_t done = 0;
  double deadline = kPatience;
  const int status = RunMainLoop(game, window, [&] {
    renderer.Draw(Screen().Size(), &Ui());
    if (Time().RealNow() > deadline) return App().Quit(1);
    if (done > 0 && !deeds[done - 1].second()) return;
    if (done == deeds.size()) return App().Quit();
    deadline = Time().RealNow() + kPatience;
    OnWindow(deeds[done++].first);
  });
  EXPECT_EQ(status, 0) << "no effect from: " << deeds[done - 1].first;
}

TEST_F(WindowTest, TheGameFitsTheScreenRefusesASecondCopyAndQuitsCleanlyWhenTerminated) {
  Process first(Game());
  EXPECT_THAT(OnWindow("getwindowgeometry"), HasSubstr("405x720"));

  Process second(Game());
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_THAT(second.Errors(), AllOf(MatchesRegex(kOneLine), HasSubstr("another copy")));

  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(), 0) << first.Errors();
}

TEST(NoDisplayTest, TheGameSaysSoInOneLine) {
  const support::TempDir saves;
  for (const char* display : {"DISPLAY=", "DISPLAY=:4711"}) {
    Process game({"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", display, BuiltProgram("orvendale"),
                  "--save-dir", saves.Path()});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Errors(), AllOf(MatchesRegex(kOneLine), HasSubstr("no display")));
  }
}

}  // namespace
