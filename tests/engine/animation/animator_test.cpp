/*
 * Checks the animator from its events to the poses it writes, mostly on a small doll with one
 * moving arm. SetUp writes a controller with two layers: Base walks and climbs, Attack swings on
 * top of it. Tests spawn the doll with this controller or with a clip of their own, step through
 * frames, and read the arm's position and the messages that a Listener has collected. The numbers
 * expected follow from the keys in the YAML.
 */
#include "engine/animation/animator.h"

#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using support::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;

class Listener final : public Component {
 public:
  std::vector<std::string> messages;

  void OnMessage(std::string_view message) override { messages.emplace_back(message); }
};

class AnimatorTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Walk from 0 to 1 blends the arm from rest to 2 units forward and 90 degrees round. Swing
    // runs at the speed Pace and puts the arm 10 units forward. The transition to Empty names no
    // `from`, so it can leave Swing without being written for it.
    WriteContent("animation/controllers/Doll", R"(
parameters: {Walk: float, Pace: float = 1, Climb: int, Cancel: trigger}
layers:
  - name: Base
    states:
      Move:
        blendBy: Walk
        clips:
          0: {loop: true, tracks: {}}
          1: {loop: true, tracks: {Arm: {offset: [0, 0, 2], rotation: [0, 90, 0]}}}
      GetOn: {clip: {length: 0.5}, tag: Link}
      Climb: {}
    transitions:
      - {from: Move, to: GetOn, when: [Climb == 2, Walk < 0.5]}
      - {from: GetOn, to: Climb, exitTime: 1}
  - name: Attack
    states:
      Empty: {}
      Swing:
        speedParameter: Pace
        clip: {length: 1, tracks: {Arm: {offset: [0, 0, 10]}}, events: {0: Start, 0.5: Hit, 0.52: Hit2, 1: End}}
    transitions:
      - {to: Empty, when: Cancel, fade: 0.5}
)");
  }

  // The doubled braces are literal ones for fmt, so the fields land inside the braces of the
  // Animator entry. Each call replaces `arm` and `listener`, which then belong to the newest doll.
  Animator& SpawnDoll(std::string_view fields = "controller: Doll") {
    SceneObject& doll = Spawn(fmt::format(R"(
components: [Animator: {{{}}}]
children: [{{name: Arm, position: [1, 0, 0], scale: 2}}])",
                                          fields));
    arm = doll.Find("Arm");
    listener = doll.AddComponent<Listener>();
    return doll.RequireComponent<Animator>();
  }

  // The arm rests at z = 0, so its local z is the animated offset itself.
  float Reach() const { return arm->LocalPosition().z; }

  Ref<SceneObject> arm;
  Ref<Listener> listener;
};

TEST_F(AnimatorTest, EveryEventFiresOnceAtAnyFrameRate) {
  // At Pace 3 and 15 frames a second, one frame covers 0.2 s of the clip. Hit at 0.5 and Hit2 at
  // 0.52 then fall into one frame, and both must still come, in order. End sits on the very end of
  // the clip and must not be lost.
  for (const int rate : {15, 60, 240}) {
    framesPerSecond = rate;
    Animator& animator = SpawnDoll();
    animator.SetFloat("Pace", 3);
    animator.CrossFade("Swing", 0.25F);
    RunFor(2);
    EXPECT_THAT(listener->messages, ElementsAre("Start", "Hit", "Hit2", "End")) << rate;
  }
}

TEST_F(AnimatorTest, EachOfThePlayersSwingsHitsOnceAndEnds) {
  SceneObject& player = Instantiate(Content().Load<Template>("looks/Player"));
  auto& animator = player.RequireComponent<Animator>();
  auto& heard = player.AddComponent<Listener>().messages;
  for (const int rate : {15, 60, 240}) {
    framesPerSecond = rate;
    for (const char* swing : {"HatchAttack", "PickAxeAttack"}) {
      animator.CrossFade(swing, 0.25F);
      RunFor(2);
      // The exchange empties the list as it reads it, so each swing is judged by its own messages.
      EXPECT_THAT(std::exchange(heard, {}), ElementsAre("HitSignal")) << swing << " at " << rate;
      EXPECT_NE(animator.CurrentState(animator.LayerIndex("AttackLayer")).Tag, "Attack");
    }
  }
}

TEST_F(AnimatorTest, ALoopSendsItsEventsForEveryPlayThatAFramePassesOver) {
  framesPerSecond = 10;
  SpawnDoll("clip: {length: 0.03, loop: true, events: {0: Tick}}");
  Step(10);
  // Ten frames of 0.1 s play 1 s. The event falls at 0, 0.03 and so on up to 0.99, which makes 34,
  // about three in each frame.
  EXPECT_EQ(listener->messages.size(), 34);
}

TEST_F(AnimatorTest, KeysApplyOnTopOfTheRestPoseWithoutOvershootAndLoopsWrap) {
  SpawnDoll(R"(clip: {length: 2, loop: true, tracks: {Arm: {
    offset: {0.5: [0, 0, 0], 0.6: [0, 0, 1], 1.5: [0, 0, 1]}, rotation: {0: [0, 0, 0], 2: [0, 360, 0]},
    scale: {0: 1, 1: {value: 2, ease: InQuad}}, active: {0: true, 1.5: false}}}})");
  // At 0.5 s a quarter of the turn is done, 90 degrees, so the arm faces right. The scale has
  // eased to 1 + 0.5² = 1.25, which multiplies the rest scale of 2 to give 2.5.
  RunFor(0.5);
  EXPECT_THAT(arm->Forward(), IsNear(kRight, 1e-3F));
  EXPECT_THAT(arm->LocalScale(), IsNear(Vec3(2.5F), 1e-3F));
  RunFor(0.5);
  // Between two equal keys the curve must stay at 1 and not swing past it. The x of 1 is the rest
  // position, to which the offset is added.
  EXPECT_THAT(arm->LocalPosition(), IsNear(Vec3(1, 0, 1), 1e-4F));
  RunFor(0.9);
  EXPECT_FALSE(arm->IsActive());
  RunFor(0.35);
  EXPECT_TRUE(arm->IsActive());
  // The clip stands at 2.25 s, or 0.25 s into its second play. From the key at 1.5 to the first
  // key of the next play, at 2.5, that is 0.75 of the way, and the smooth curve from 1 down to 0
  // gives 1 - (3 * 0.75² - 2 * 0.75³) = 0.15625.
  EXPECT_NEAR(Reach(), 0.15625F, 1e-3);
}

TEST_F(AnimatorTest, BlendsByAParameterUnderALayerThatOverridesOnlyWhatItKeys) {
  Animator& animator = SpawnDoll();
  animator.SetFloat("Walk", 0.5F);
  Step();
  EXPECT_NEAR(Reach(), 1, 1e-4);
  animator.Play("Swing", animator.LayerIndex("Attack"));
  Step();
  EXPECT_NEAR(Reach(), 10, 1e-4);
  // Swing keys no rotation, so half of the 90 degrees still comes through from the layer below.
  EXPECT_NEAR(EulerAngles(arm->LocalRotation()).y, 45, 0.01);
}

TEST_F(AnimatorTest, GameCodeSeesAStateReachItsExitTime) {
  framesPerSecond = 15;
  Animator& animator = SpawnDoll();
  animator.SetInteger("Climb", 2);
  Step();
  EXPECT_EQ(animator.CurrentState().Tag, "Link");
  // At 15 frames a second the 0.5 s clip ends between two frames. The state must still be current
  // in the frame that first shows its time at 1 or more, and give way in the next; otherwise code
  // that waits for the end would miss it.
  ASSERT_TRUE(RunUntil([&] { return animator.CurrentState().NormalizedTime >= 1; }));
  EXPECT_EQ(animator.CurrentState().Tag, "Link");
  Step();
  EXPECT_EQ(animator.CurrentState().Name, "Climb");
}

TEST_F(AnimatorTest, ASwingCancelledWhileItFadesInNeitherHitsNorJerks) {
  Animator& animator = SpawnDoll();
  animator.CrossFade("Swing", 0.5F);
  float before = 0;
  for (int frame = 0; frame < 60; ++frame) {
    if (frame == 15) animator.SetTrigger("Cancel");
    Step();
    // Compares this frame's reach with the last one and stores the new value. At 60 frames a
    // second a fade of 0.5 s spreads 10 units over 30 frames, 0.333 each, just within the bound.
    EXPECT_NEAR(Reach(), std::exchange(before, Reach()), 0.34F);
  }
  EXPECT_EQ(Reach(), 0);
  // The cancel comes at 0.25 s and Hit is due at 0.5 s, so the swing must send nothing more while
  // it fades out.
  EXPECT_THAT(listener->messages, ElementsAre("Start"));
}

TEST_F(AnimatorTest, ALeftoverTriggerDoesNotCancelTheNextSwing) {
  Animator& animator = SpawnDoll();
  // Set when there is no swing to cancel, and gone after one step. If it lingered, it would stop
  // the swing before its Hit at 0.5 s.
  animator.SetTrigger("Cancel");
  Step();
  animator.CrossFade("Swing", 0.25F);
  RunFor(0.6);
  EXPECT_THAT(listener->messages, testing::Contains("Hit"));
}

TEST_F(AnimatorTest, AnInterfaceClipRunsWhilePausedHoldsWhenDisabledAndRestartsWithItsObject) {
  // The track named `.` animates the object that carries the animator, here the image of the
  // panel.
  SceneObject& panel = Spawn(R"(
image: {}
components:
  - Animator: {unscaledTime: true, clip: {name: Show, tracks: {.: {alpha: {0: 0, 1: 1}, fill: 0.25}}}})");
  auto& animator = panel.RequireComponent<Animator>();
  const auto& image = panel.RequireComponent<Image>();
  // Game time stands still, so the fade can advance only by unscaled time. It reaches 0.5, and the
  // 0.2 s with the animator disabled must not add to it.
  Time().SetScale(0);
  RunFor(0.5);
  animator.SetEnabled(false);
  RunFor(0.2);
  EXPECT_NEAR(image.Alpha(), 0.5F, 1e-3);
  EXPECT_EQ(image.FillAmount(), 0.25F);

  animator.SetEnabled(true);
  // Starts the clip at its end, where alpha is 1. Switching the object off and on afterwards must
  // bring it back to the start.
  animator.Play("Show", 0, 1);
  Step();
  EXPECT_EQ(image.Alpha(), 1);

  panel.SetActive(false);
  panel.SetActive(true);
  Step();
  EXPECT_LT(image.Alpha(), 0.01F);
}

TEST_F(AnimatorTest, AMissingObjectIsReportedOnceUnlessItsTrackIsOptional) {
  SpawnDoll("clip: {tracks: {Leg: {scale: 2}, Hat: {scale: 2, optional: true}, Arm: {offset: [0, 0, 1]}}}");
  Step(3);
  // Three frames give one error, for `Leg` alone: `Hat` is marked optional, and the track of `Arm`
  // goes on working beside the missing ones.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("`Leg`")));
  EXPECT_EQ(Reach(), 1);
}

TEST_F(AnimatorTest, FaultyContentSaysWhatIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {"clip: {tracks: {Arm: {position: 1}}}", "can't animate `position`"},
      {"clip: {tracks: {Arm: {scale: {0.5: 1, 0.2: 2}}}}", "must rise"},
      {"clip: {length: 1, events: {1.5: Hit}}", "outside the clip"},
      {"controller: {layers: [states: {A: {speedParameter: Pace}}]}", "no parameter `Pace`"},
      {"controller: {layers: [{states: {A: {}}, transitions: [{to: B, exitTime: 1}]}]}", "no state `B`"},
      {"controller: {parameters: {N: int}, layers: [{states: {A: {}}, transitions: [{to: A, when: N = 1}]}]}",
       "`=` is none of"},
  };
  for (const auto& [fields, message] : cases) {
    // The capture names the structured binding anew, as a plain reference the lambda can hold.
    const auto spawn = [&fields = fields, this] { SpawnDoll(fields); };
    EXPECT_THAT(spawn, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

}  // namespace
