/*
 * Plays the game frame by frame until a condition given by the command holds. In each round the
 * bot first glances at what is on the screen, and then pursues its current errand or has the
 * planner choose one. Its memory is the global Mind, which outlives the Bot built for each
 * command, so that one `play` can carry on where the last stopped. Commands are parsed into steps
 * that run later.
 */
#include "tools/playtest/bot/bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/command_line.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/ui/queries.h"
#include "game/buildings/building.h"
#include "shell/levels/progression.h"
#include "shell/states/game_state.h"
#include "tools/playtest/bot/hand.h"
#include "tools/playtest/bot/lessons.h"
#include "tools/playtest/bot/pace.h"
#include "tools/playtest/bot/planner.h"
#include "tools/playtest/bot/sight.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

// Real seconds.
constexpr double kLevelTimeout = 30 * 60;
// An errand that takes longer is given up with a warning, and the planner chooses again.
constexpr double kErrandTimeout = 90;
constexpr double kAdmiringTime = 2;  // for the finished building
constexpr double kGlanceInterval = 0.25;

constexpr int kHighestLevel = 100000;

// What lasts from one `play` to the next.
struct Mind {
  Planner Plans;
  bool Narrates = false;
  std::optional<Errand> Current;
  const tutorial::TutorialStep* LastLesson = nullptr;
  double ErrandDeadline = 0;
  double LastGlance = 0;
  double LastInPlay = 0;
  double LastFrame = 0;  // of the last `play`
};

class Bot {
 public:
  explicit Bot(Driver& driver) : _driver(driver), _hand(driver) {}

  void PlayUntil(const std::function<bool()>& isOver) {
    TakeOver();
    while (!isOver()) {
      const auto frame = engine::Time().FrameCount();
      Act();
      // An act may end without running a frame, as when an errand finds itself done. Stepping here
      // keeps the clock moving; otherwise a condition that waits for time might never hold.
      if (engine::Time().FrameCount() == frame) _driver.Step();
    }
    _hand.Rest();
    _mind.LastFrame = Now();
  }

 private:
  // Whoever had the game meanwhile may have left it in any state.
  void TakeOver() {
    // If no time has passed since the last `play`, nothing has come between, and the errand in
    // hand goes on.
    if (Now() == _mind.LastFrame) return;
    _mind.Current.reset();
    _mind.LastGlance = Now();
    if (engine::App().IsPaused()) _driver.SetInBackground(false);
    engine::Input().QueueReleaseOfAll();
    _driver.Step();
  }

  void Act() {
    if (!IsPlaying()) _mind.Current.reset();
    // A glance that tapped something has used up this turn, and the world may have changed, so the
    // errand waits for the next one.
    if (Glance()) return;
    if (!IsPlaying() || engine::Time().Scale() == 0) return _hand.Rest();

    // HasNewLesson stands first because it also records the lesson, which must happen even when
    // there is no errand. A new lesson ends the errand in progress, so that the planner can answer
    // it.
    if (HasNewLesson() || !_mind.Current) Begin(_mind.Plans.Choose());
    if (!_mind.Current->Pursue(_hand)) {
      _mind.Current.reset();
    } else if (Now() > _mind.ErrandDeadline) {
      engine::LogWarning("The bot could not {}", _mind.Current->Name);
      _mind.Current.reset();
    }
  }

  bool HasNewLesson() {
    const tutorial::TutorialStep* lesson = RunningLesson();
    // The end of a lesson is recorded but is not news. If the same lesson runs again later, it
    // counts as new.
    return std::exchange(_mind.LastLesson, lesson) != lesson && lesson != nullptr;
  }

  void Begin(Errand errand) {
    if (_mind.Narrates) engine::LogInfo("At {:.1f} s, with {} money, the bot goes to {}", Now(), Money(), errand.Name);
    _mind.Current = std::move(errand);
    _mind.ErrandDeadline = Now() + kErrandTimeout;
  }

  // Every so often, taps away what stands between the player and the game. Returns whether there was something.
  bool Glance() {
    if (Now() < _mind.LastGlance + kGlanceInterval) return false;
    // Time is passed on to ObservePace only if the game is in play at this glance, so what is
    // spent on other screens is left out.
    const double sinceLast = Now() - std::exchange(_mind.LastGlance, Now());
    if (IsPlaying()) {
      ObservePace(sinceLast);
      _mind.LastInPlay = Now();
    }
    if (!IsPlaying() || engine::Time().Scale() == 0) {
      if (engine::FindVisible("AdTimer")) return false;  // an ad that is cut short pays nothing
      // LastInPlay stops moving when play ends, so this holds the bot back for two seconds after
      // the last glance in play.
      if (Now() < _mind.LastInPlay + kAdmiringTime && !All<shell::RoundCompletedState>().IsEmpty()) return false;
      constexpr std::array kWaysOn = {"Accept", "CloseAd", "Close", "Continue", "Retry", "TapToStart"};
      // The names are tried in order and the first that can be tapped ends the search, so a glance
      // makes one tap at most.
      return std::ranges::any_of(kWaysOn, [this](const char* button) { return _hand.TryTap(button); });
    }
    // While playing, closes a popup unless the current errand needs that very one. Without an
    // errand it is left open, since the planner has yet to choose.
    return _mind.Current && OpenPopup() && OpenPopup() != _mind.Current->Popup && _hand.TryTap("Close");
  }

  Driver& _driver;
  Hand _hand;
  Mind& _mind = engine::Global<Mind>();
};

void PlayFor(Driver& driver, double seconds) {
  Bot(driver).PlayUntil([end = Now() + seconds] { return Now() >= end; });
}

// The index moves on when a round is won, while the finished building still stands.
std::optional<int> PlacedLevel() {
  if (Site().IsNull() || Building().IsBuildingCompleted()) return std::nullopt;
  return shell::ProgressionInfo::CurrentLevel();
}

void PlayToLevel(Driver& driver, int goal) {
  int level = PlacedLevel().value_or(0);
  double deadline = Now() + kLevelTimeout;
  Bot(driver).PlayUntil([&] {
    const std::optional<int> placed = PlacedLevel();
    // An empty optional compares as less than any number. So while no level is placed, neither
    // this nor the test against the goal can hold.
    if (placed > level) {
      level = *placed;
      // The half hour is for each level and not for the whole way: going from level 3 to 5 renews
      // it at 4.
      deadline = Now() + kLevelTimeout;
    }
    // Running out of time also ends the play, and the check after it tells the two endings apart.
    return placed >= goal || Now() > deadline;
  });
  if (PlacedLevel() < goal) throw std::runtime_error(fmt::format("level {} has taken half an hour", level));
}

// The level index moves on at the moment of the win.
void PlayToWin(Driver& driver) {
  const int level = shell::ProgressionInfo::CurrentLevel();
  const double deadline = Now() + kLevelTimeout;
  const auto isWon = [level] { return shell::ProgressionInfo::CurrentLevel() > level; };
  Bot(driver).PlayUntil([&] { return isWon() || Now() > deadline; });
  if (!isWon()) throw std::runtime_error(fmt::format("level {} has taken half an hour", level));
}

}  // namespace

Step ParsePlay(Words& words) {
  if (!words.Accept("to")) return [seconds = words.Seconds()](Driver& driver) { PlayFor(driver, seconds); };
  if (words.Accept("win")) return PlayToWin;
  if (words.Accept("next")) {
    // The current level is read when the step runs, not when it is parsed, as earlier steps may
    // have moved it on.
    return [](Driver& driver) { PlayToLevel(driver, shell::ProgressionInfo::CurrentLevel() + 1); };
  }
  const int goal = static_cast<int>(app::ParseInteger(words.Word(), 0, kHighestLevel));
  return [goal](Driver& driver) { PlayToLevel(driver, goal); };
}

// Writes to the same global Mind that each Bot uses, so it holds for every later `play`.
void SetBotTakesAds(Driver& /*driver*/, bool takesAds) { engine::Global<Mind>().Plans.TakesAds = takesAds; }

void SetBotNarrates(Driver& /*driver*/, bool narrates) { engine::Global<Mind>().Narrates = narrates; }

}  // namespace playtest
