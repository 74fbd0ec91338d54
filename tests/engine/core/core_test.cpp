/*
 * Checks the engine's base layer: rotations, curves, log colours, events, the clock, restarts and
 * worker tasks. Plain tests call the functions directly, while those on the engine fixture drive a
 * running engine with Step, Restart and Quit and then look at what it left behind. What a listener
 * or a task throws does not come out as an exception there; it is collected as an error and read
 * with TakeErrors.
 */
#include <atomic>
#include <string_view>
#include <system_error>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/tasks.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace {

using namespace engine;
using support::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;

using CoreTest = support::EngineTest;

TEST(MathTest, EulerAnglesAreLeftHandedAndReadBackWithinAFullTurn) {
  EXPECT_THAT(Euler({0, 90, 0}) * kForward, IsNear(kRight, 1e-5));
  EXPECT_THAT(Euler({90, 0, 0}) * kForward, IsNear(-kUp, 1e-5));
  // The roll takes up to left and the yaw then takes left to forward. In the other order the yaw
  // would leave up alone and the result would be left.
  EXPECT_THAT(Euler({0, 90, 90}) * kUp, IsNear(kForward, 1e-5));  // Z before Y
  EXPECT_THAT(EulerAngles(Euler({-20, -30, 40})), IsNear(Vec3(340, 330, 40), 1e-3));
  // At a pitch of 90 degrees yaw and roll turn about the same axis, so several triples of angles
  // mean one rotation. That is why the rotations are compared here and not the angles.
  EXPECT_LT(Angle(Euler(EulerAngles(Euler({90, 30, 10}))), Euler({90, 30, 10})), 0.1);
}

TEST(MathTest, LookRotationHasAnAnswerForEveryDirection) {
  for (const Vec3 direction : {Vec3(1, 2, 3), Vec3(0, 0, -1), kUp, -kUp}) {
    EXPECT_THAT(LookRotation(direction) * kForward, IsNear(glm::normalize(direction), 1e-5));
  }
  EXPECT_EQ(LookRotation(kZero), kIdentity);
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershootingThem) {
  // The middle key is the highest, which is where a smooth curve would tend to swing past its key.
  // Outside the keys the end values hold.
  const Curve curve({{0, 0}, {0.2F, 1.2F}, {1, 1}});
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.2F), 1.2F);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
  for (int i = 0; i <= 100; ++i) EXPECT_LE(curve.Evaluate(static_cast<float>(i) / 100), 1.2001F);
  EXPECT_NEAR(Curve().Evaluate(0.3F), 0.3F, 1e-6);
}

TEST(LogTest, ColourTagsBecomeEscapeCodesThatAreAlwaysClosed) {
  EXPECT_EQ(ColorTagsToAnsi("<color=teal>Ads:</color> a < b"), "\033[36mAds:\033[0m a < b");
  EXPECT_EQ(ColorTagsToAnsi("<color=red>open"), "\033[31mopen\033[0m");
}

TEST_F(CoreTest, ListenersEndWithTheirOwnerAndOneThatThrowsDoesNotStopTheRest) {
  Event<int> event;
  std::vector<std::string> heard;
  SceneObject& owner = SceneObject::Create("Bell");
  event.Subscribe(owner, [](int) { Fail("cracked"); });
  // This listener cancels itself while the event is being invoked, and the one after it must still
  // hear that same call.
  Subscription once = event.Subscribe([&](int) {
    heard.emplace_back("once");
    once.Cancel();
  });
  const Subscription always = event.Subscribe([&](int value) { heard.push_back(std::to_string(value)); });

  event.Invoke(1);
  owner.Destroy();
  Step();
  event.Invoke(2);

  EXPECT_THAT(heard, ElementsAre("once", "1", "2"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Bell: cracked"));
}

TEST_F(CoreTest, GameTimeIsCappedAndScaledWhileRealTimeIsNot) {
  int physicsSteps = 0;
  const Subscription counting = Phases().Physics.Subscribe([&] { ++physicsSteps; });
  const Clock::TimePoint start = Time().UtcNow();
  // Each step is now one real second, of which game time takes only 0.1, enough for five physics
  // steps of 0.02. The second step runs at scale 0 and adds nothing, yet UtcNow has moved on by
  // two seconds.
  framesPerSecond = 1;
  Step();
  Time().SetScale(0);
  Step();

  EXPECT_NEAR(Time().Now(), 0.1, 1e-6);
  EXPECT_EQ(physicsSteps, 5);
  EXPECT_FLOAT_EQ(Time().UnscaledDeltaTime(), 0.1F);
  EXPECT_EQ(Time().UtcNow() - start, std::chrono::seconds(2));
}

TEST_F(CoreTest, ARestartBeginsAfreshFromTheSameSeed) {
  const uint64_t first = Rng().Next();
  const Ref<SceneObject> old = SceneObject::Create("Old");
  Time().SetScale(0);
  Restart();
  SceneObject::Create("New");

  EXPECT_EQ(Rng().Next(), first);
  EXPECT_EQ(Time().Scale(), 1);
  EXPECT_FALSE(old);
}

TEST_F(CoreTest, QuittingFinishesEveryWorkerTask) {
  std::atomic<int> done = 0;
  for (int i = 0; i < 200; ++i) Tasks().Run([&] { ++done; });
  Tasks().Run([] { Fail("dropped it"); });
  Quit();

  EXPECT_EQ(done, 200);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dropped it")));
}

// With no worker to take it, a task is refused at once and nothing waits for it; with one, every task runs on it.
TEST(TaskPoolTest, RunsOnTheWorkersThatCouldBeStartedAndWaitsForNoneThatWasNot) {
  constexpr int kAllRan = 0;
  constexpr int kRefused = 2;
  const auto runTasks = [] {
    std::atomic<int> done = 0;
    try {
      // Leaving this block ends the pool, which waits for its tasks, so the count below is final.
      // The counter is declared outside because the tasks hold a reference to it.
      TaskPool pool;
      for (int i = 0; i < 100; ++i) pool.Run([&] { ++done; });
    } catch (const std::system_error& error) {
      const bool isNamed = std::string_view(error.what()).starts_with("the worker thread cannot be started");
      return isNamed && done == 0 ? kRefused : 1;
    }
    return done == 100 ? kAllRan : 1;
  };
  EXPECT_EQ(support::RunWithThreadsLimited(0, runTasks), kRefused);
  EXPECT_EQ(support::RunWithThreadsLimited(1, runTasks), kAllRan);
}

}  // namespace
