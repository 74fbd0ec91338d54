/*
 * Starts coroutines on scene components, advances the engine by frames or seconds, and checks what
 * has run by then. The routines report through the fixture: notes keeps the order of events, and
 * frames counts resumptions. A lambda that is a coroutine must outlive its run, because its
 * captures stay in the lambda object and not in the coroutine; hence each is a named local.
 */
#include "engine/routines/routine.h"

#include <stdexcept>

#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Host final : public Component {};

class RoutineTest : public support::EngineTest {
 protected:
  Component& NewHost() { return SceneObject::Create("Host").AddComponent<Host>(); }

  // The text is taken by value so that the coroutine owns it; a reference to a caller's temporary
  // would dangle after the wait.
  Routine Note(std::string text, float afterSeconds) {
    co_await WaitSeconds{afterSeconds};
    notes.push_back(text);
  }

  Routine CountFrames() {
    for (;; ++frames) co_await NextFrame{};
  }

  std::vector<std::string> notes;
  int frames = 0;
  RoutineHandle handle;
};

TEST_F(RoutineTest, FirstStepRunsInsideTheCallAndNestedRoutinesCostNoFrame) {
  const auto instant = [&]() -> Routine {
    notes.emplace_back("instant");
    co_return;
  };
  const auto outer = [&]() -> Routine {
    co_await instant();
    co_await Note("inner", 1);
    notes.emplace_back("outer");
  };
  handle = StartRoutine(NewHost(), outer());
  EXPECT_THAT(notes, ElementsAre("instant"));
  // The wait of one second ends in the 60th frame, and outer finishes in that same frame.
  Step(59);
  EXPECT_TRUE(handle.IsRunning());
  Step();
  EXPECT_THAT(notes, ElementsAre("instant", "inner", "outer"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, OneStartedEarlierInTheFrameStillWaitsForTheNext) {
  Component& host = NewHost();
  const Subscription early = Phases().Input.Subscribe([&] {
    if (!handle.IsRunning()) handle = StartRoutine(host, CountFrames());
  });
  // Frame 1 starts the routine in its input phase, and only frames 2 and 3 resume it, which makes
  // 2.
  Step(3);
  EXPECT_EQ(frames, 2);
}

TEST_F(RoutineTest, OnlyRealTimeAndUnscaledTweensPassWhileTheGameIsPaused) {
  Component& host = NewHost();
  const auto paused = [&]() -> Routine {
    co_await WaitRealSeconds{0.5F};
    co_await TweenScale(host.Owner(), kZero, 0.5F).SetUnscaled();
    notes.emplace_back("real");
  };
  Time().SetScale(0);
  StartRoutine(host, paused());
  StartRoutine(host, Note("game", 0.1F));
  // The real wait and the unscaled tween take 0.5 s each, so nothing is due at 0.9 s and both are
  // over at 1.1 s.
  RunFor(0.9);
  EXPECT_THAT(notes, IsEmpty());
  RunFor(0.2);
  EXPECT_THAT(notes, ElementsAre("real"));
}

TEST_F(RoutineTest, EndsWithItsOwnerButADelayedCallOutlastsSwitchingOff) {
  Component& blinking = NewHost();
  Component& destroyed = NewHost();
  for (Component* host : {&blinking, &destroyed}) {
    StartRoutine(*host, Note("routine", 0.1F));
    CallAfter(*host, 0.1F, [this, host, &blinking] { notes.emplace_back(host == &blinking ? "call" : "dead call"); });
  }
  blinking.Owner().SetActive(false);
  EXPECT_FALSE(StartRoutine(blinking, Note("never begun", 0)).IsRunning());
  blinking.Owner().SetActive(true);
  destroyed.Owner().Destroy();
  RunFor(1);
  EXPECT_THAT(notes, ElementsAre("call"));
}

TEST_F(RoutineTest, StoppedFromInsideItRunsToItsNextWaitAndReleasesItsLocals) {
  Component& host = NewHost();
  const auto token = std::make_shared<int>();
  const auto inner = [&]() -> Routine {
    const auto held = token;
    co_await NextFrame{};
    // Stop does not unwind the code that calls it: the rest runs up to the next co_await, and only
    // there is held released.
    handle.Stop();
    for (int i = 0; i < 100; ++i) StartRoutine(host, CountFrames());
    notes.emplace_back("stopped");
    co_await NextFrame{};
    notes.emplace_back("too far");
  };
  const auto outer = [&]() -> Routine {
    co_await inner();
    notes.emplace_back("too far");
  };
  handle = StartRoutine(host, outer());
  Step(3);
  EXPECT_THAT(notes, ElementsAre("stopped"));
  EXPECT_EQ(token.use_count(), 1);
  // The 100 counters start in frame 1 and resume in frames 2 and 3, so 2 * 100.
  EXPECT_EQ(frames, 200);
}

TEST_F(RoutineTest, AnExceptionEndsItsCallersIsLoggedOnceAndSparesOtherRoutines) {
  const auto failing = []() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("no consent");
  };
  const auto outer = [&]() -> Routine {
    co_await failing();
    notes.emplace_back("too far");
  };
  StartRoutine(NewHost(), outer());
  StartRoutine(NewHost(), CountFrames());
  Step(3);
  // Exactly one entry, though the exception passes through two routines.
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Host"), HasSubstr("no consent"))));
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_EQ(frames, 3);
}

}  // namespace
