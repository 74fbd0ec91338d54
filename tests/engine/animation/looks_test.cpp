// The game's own people and machines, driven through their controllers the way the game drives them.
#include "engine/animation/animator.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class SwingWatcher final : public Component {
 public:
  std::vector<std::string> messages;

  void OnMessage(std::string_view message) override { messages.emplace_back(message); }
};

// Each look is spawned from its template in the game's content, so a change to a clip, tag,
// parameter or object name there can fail these tests.
class LooksTest : public support::EngineTest {
 protected:
  SceneObject& SpawnLook(std::string_view name) { return Spawn(fmt::format("template: looks/{}", name)); }

  // The game moves a climber across a link by the progress of a tagged state, and waits until it sees that reach 1.
  bool CrossesLink(const Animator& animator) {
    // Stops in the frame where the tagged state reads 1 or more, before the controller has moved
    // on. The caller must step once more to see the next state.
    return RunUntil([&] {
      const AnimatorStateInfo state = animator.CurrentState();
      return state.Tag == "ClimbTransition" && state.NormalizedTime >= 1;
    });
  }
};

TEST_F(LooksTest, EachSwingHitsOnceWithTheHandInFront) {
  for (const char* swing : {"HatchAttack", "PickAxeAttack"}) {
    SceneObject& person = SpawnLook("Player");
    const Ref<SwingWatcher> watcher = person.AddComponent<SwingWatcher>();
    auto& animator = person.RequireComponent<Animator>();
    animator.CrossFade(swing, 0.25F);

    // Waits for the first message only, so that the hand is measured in the frame of the hit.
    ASSERT_TRUE(RunUntil([&] { return !watcher->messages.empty(); })) << swing;
    EXPECT_GT(person.FindDescendant("Hand")->Position().z, 0.4F) << swing;
    // Long enough for a second hit to show up if there were one, and for the attack layer to fall
    // back to its empty state.
    RunFor(1);
    EXPECT_THAT(watcher->messages, ElementsAre("HitSignal"));
    EXPECT_EQ(animator.CurrentState(animator.LayerIndex("AttackLayer")).Name, "Empty");
  }
}

TEST_F(LooksTest, AClimbCrossesBothLinksWhicheverEndItStartsAndStopsAt) {
  framesPerSecond = 20;
  auto& animator = SpawnLook("Person").RequireComponent<Animator>();
  // All four pairs of start and end run on one animator, so each pass must leave it as it found
  // it.
  for (const auto& [start, end] : {std::pair{1, 2}, {2, 1}, {1, 1}, {2, 2}}) {
    animator.SetInteger("StartClimbType", start);
    ASSERT_TRUE(CrossesLink(animator));
    Step();
    // The state between the two links carries no tag, so code that waits for a link cannot take it
    // for one.
    EXPECT_EQ(animator.CurrentState().Tag, "");

    animator.SetInteger("EndClimbType", end);
    ASSERT_TRUE(CrossesLink(animator));
    // Back to 0, or the next pass would not begin from Move with a clear start and end.
    animator.SetInteger("StartClimbType", 0);
    animator.SetInteger("EndClimbType", 0);
    Step();
    EXPECT_EQ(animator.CurrentState().Name, "Move");
  }
}

TEST_F(LooksTest, MachinesRunTheirBeltsOnlyWhileActive) {
  for (const auto& [machine, belt] :
       {std::pair{"WoodCutter", "Slats"}, {"CementMixer", "SlatsIn"}, {"Furnace", "SlatsIn"}}) {
    SceneObject& look = SpawnLook(machine);
    const SceneObject& slats = *look.FindDescendant(belt);
    const Vec3 rest = slats.LocalPosition();
    RunFor(0.25);
    // An exact comparison: while `IsActive` is unset, the belt must not stir at all.
    EXPECT_EQ(slats.LocalPosition(), rest) << machine;

    look.RequireComponent<Animator>().SetBool("IsActive", true);
    RunFor(0.25);
    EXPECT_GT(slats.LocalPosition().x, rest.x) << machine;
  }
}

}  // namespace
