/*
 * Checks easing curves as plain functions, then runs tweens on a scene object and compares its
 * scale, its rotation or a passed number with what is due at that time. The fixture holds one
 * object and a counter that the action from Count() raises. Step() and RunFor() move time on; a
 * tween of half a second ends on its 30th step, so a frame is 1/60 s.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace {

using namespace engine;
using support::IsNear;

class Host final : public Component {};

class TweenTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = SceneObject::Create("Panel");
  }

  float Size() const { return object->LocalScale().x; }
  std::function<void()> Count() {
    return [this] { ++completions; };
  }

  Ref<SceneObject> object;
  int completions = 0;
};

TEST(EaseTest, HasTheUsualShapes) {
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::OutQuad, 0.5F, 0.75F},   {Ease::InOutSine, 0.25F, 0.1464F}, {Ease::InOutSine, 0.75F, 0.8536F},
      {Ease::InBack, 0.5F, -0.0877F}, {Ease::OutBack, 0.5F, 1.0877F},
  };
  for (const auto& [ease, progress, share] : cases)
    EXPECT_NEAR(Evaluate(ease, progress), share, 1e-4) << EnumName(ease);
}

TEST(EaseTest, APunchSwingsBackOnlyIfItIsElastic) {
  for (const float elasticity : {0.0F, 1.0F}) {
    std::vector<float> shares;
    for (int i = 0; i <= 1000; ++i) shares.push_back(EvaluatePunch(4, elasticity, static_cast<float>(i) / 1000));
    EXPECT_NEAR(std::ranges::max(shares), 1, 1e-3);
    EXPECT_NEAR(std::ranges::min(shares), -0.75F * elasticity, 1e-3);
  }
}

TEST_F(TweenTest, ArrivesExactlyAndOnTimeWithOnlyItsLastCompletionAction) {
  // The second OnComplete replaces the first, whose FAIL() would otherwise fire. Hiding the object
  // below does not halt the tween.
  TweenScaleFrom(object, Vec3(0.01F), kOne, 0.5F).SetEase(Ease::OutBack).OnComplete([] { FAIL(); }).OnComplete(Count());
  EXPECT_EQ(Size(), 0.01F);
  object->SetActive(false);
  Step(29);
  EXPECT_GT(Size(), 1);
  EXPECT_EQ(completions, 0);
  Step();
  EXPECT_EQ(Size(), 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndingByTargetLeavesItWhereAsked) {
  const std::tuple<void (*)(Ref<SceneObject>), float, int> cases[] = {
      {KillTweens, 2, 0}, {CompleteTweens, 3, 1}, {CompleteTweensSilently, 3, 0}};
  for (const auto& [end, size, calls] : cases) {
    completions = 0;
    // Each loop runs from 1 to 3 in a second, so at 2.5 s the size is 2, where a kill leaves it.
    // Two loops have ended by then without a completion call.
    TweenScaleFrom(object, kOne, Vec3(3), 1).SetEase(Ease::Linear).SetLoops(Tween::kEndless).OnComplete(Count());
    RunFor(2.5);
    end(object);
    RunFor(1.2);
    EXPECT_NEAR(Size(), size, 1e-3);
    EXPECT_EQ(completions, calls);
  }
}

TEST_F(TweenTest, ShowingAgainWhileHidingIsNotUndoneByTheHide) {
  TweenScale(object, kZero, 0.5F).OnComplete([this] { object->SetActive(false); });
  RunFor(0.2);
  // Replaces the hide 0.2 s into its 0.5 s; were the hide still to complete, its action would
  // deactivate the object.
  TweenScale(object, kOne, 0.5F);
  RunFor(1);
  EXPECT_TRUE(object->IsActive());
  EXPECT_EQ(Size(), 1);
}

TEST_F(TweenTest, PunchesOverEachOtherAndOverAScaleTweenLeaveNoTrace) {
  TweenScaleFrom(object, Vec3(0.5F), Vec3(2), 0.1F);
  for (int hit = 0; hit < 20; ++hit) {
    TweenPunchScale(object, Vec3(-0.2F), 0.25F, 0, 0);
    Step(5);
  }
  // Five frames into the last punch the size is 2 - 0.2; offsets left over from earlier punches
  // would take it lower.
  EXPECT_NEAR(Size(), 1.8F, 0.01F);
  RunFor(0.3);
  EXPECT_EQ(Size(), 2);
}

TEST_F(TweenTest, CanSteerItsOwnSpeedAndFollowACurve) {
  const Tween tween = TweenScaleFrom(object, kZero, kOne, 1).SetEase(Curve({{0, 0}, {0.5F, 4}, {1, 1}}));
  // The first frame runs at normal speed and the next ten at 2.9, so 1 + 29 = 30 frames' worth
  // pass: 0.5 s, the curve's peak.
  tween.OnUpdate([tween] { tween.SetTimeScale(2.9F); });
  Step(11);
  EXPECT_NEAR(Size(), 4, 1e-3);
}

TEST_F(TweenTest, ANumberIsPassedByWhenItsObjectsTweensEndButEndsWithItsOwner) {
  Host& host = object->AddComponent<Host>();
  int shown = 0;
  // A float cannot hold this end value exactly, so the last call must not pass through one.
  TweenInt(host, 0, 2'000'000'001, 1, [&](int value) { shown = value; });
  CompleteTweens(object);
  EXPECT_EQ(shown, 0);
  RunFor(1);
  EXPECT_EQ(shown, 2'000'000'001);

  const Tween orphan = TweenFloat(host, 0, 1, 0.1F, [](float) {}).OnComplete(Count());
  object->Destroy();
  RunFor(1);
  EXPECT_FALSE(orphan.IsActive());
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TurnsTheShortWay) {
  object->SetRotation(Euler({0, 350, 0}));
  TweenRotation(object, Euler({0, 10, 0}), 1).SetEase(Ease::InOutSine);
  RunFor(0.5);
  // Halfway from 350 to 10 degrees is 0; the long way round would face backwards.
  EXPECT_THAT(object->Forward(), IsNear(kForward, 1e-3F));
}

TEST_F(TweenTest, ACompletionActionMayEndAndStartTweensOfItsObject) {
  TweenScale(object, kZero, 0.1F).OnComplete([this] {
    // The tween that is just completing must not complete again here, or its action would call
    // itself.
    CompleteTweens(object);
    TweenScale(object, Vec3(2), 0.1F).OnComplete(Count());
  });
  RunFor(1);
  EXPECT_EQ(Size(), 2);
  EXPECT_EQ(completions, 1);
}

}  // namespace
