/*
 * Tests the rules that show and hide objects when a tutorial step begins, on a small level of its
 * own, and the content check for missing targets. One rule acts at once on an object of double
 * size; the other waits two seconds, then shows the shop and hides the fence. A step already saved
 * as completed must leave its rule's result in place from the launch on.
 */
#include "app/tutorial/tutorial_test.h"
#include "engine/content/check.h"

namespace {

using namespace testing;

class ObjectRulesTest : public support::TutorialTest {
 protected:
  // The constructor runs before SetUp, so the level is chosen before the base fixture sets
  // anything up.
  ObjectRulesTest() {
    UseLevel(R"(
components: [NavMeshSurface: {agentRadius: 0.4, agentHeight: 1.6}, NavMeshBakerComponent: {navMeshes: [.]}, ViewElement: {}]
children:
- {name: Floor, components: [BoxCollider: {layer: Floor, size: [30, 1, 30], center: [0, -0.5, 0]}]}
- {name: Player, template: people/Player}
- {name: Welcome, scale: 2}
- {name: Shop}
- {name: Fence}
- name: Reveals
  components:
  - ViewElement: {}
  - ObjectTogglerComponent:
      unlockRules:
      - {type: TutorialEnterUnlock, tutorialStepId: GatherResources, objectsToUnlockWhenRuleExecuted: [/Welcome]}
      - {type: TutorialEnterUnlock, tutorialStepId: PutResourcesToGrinder, unlockDelay: 2,
         objectsToUnlockWhenRuleExecuted: [/Shop], objectsToLockWhenRuleExecuted: [/Fence]}
)");
  }
};

// The step starts while the level loads and again once it is placed, so its rule fires twice in quick succession.
TEST_F(ObjectRulesTest, AnObjectShownTwiceStillReachesItsFullSize) {
  Launch();
  // The scale of 2 comes from the level. A second firing that took a half-grown size as its goal
  // would end below it.
  EXPECT_THAT(Place("Welcome").LocalScale(), support::IsNear(engine::Vec3(2), 0.001F));
}

TEST_F(ObjectRulesTest, ARuleFiresAfterItsDelayAndStandsFiredOnceItsStepIsSaved) {
  Play();
  Give(Player(), 1, 4);
  ASSERT_TRUE(Reaches(StepId::PutResourcesToGrinder));
  // 1.3 s is short of the 2 s delay; the next 1.4 s makes 2.7 s and passes it.
  RunFor(1.3);
  EXPECT_FALSE(Place("Shop").IsActive());
  EXPECT_TRUE(Place("Fence").IsActive());
  RunFor(1.4);
  EXPECT_TRUE(Place("Shop").IsActive());
  EXPECT_FALSE(Place("Fence").IsActive());

  SaveBefore(StepId::TakeMoneyFromGrinder, {});
  // Nothing runs between the launch and the checks, so the delay must not be served again.
  Launch();
  EXPECT_TRUE(Place("Shop").IsActive());
  EXPECT_FALSE(Place("Fence").IsActive());
}

using TutorialContentTest = support::GameTest;

TEST_F(TutorialContentTest, TheCheckFindsMissingArrowAndCameraTargets) {
  WriteContent("templates/places/UpgradeTable", R"(
children:
- {name: Table}
- {name: StoreZone, components: [ViewElement: {}, UpgradesStoreComponent: {}]}
)");
  // The changed template counts only after a restart. Its store zone has no tutorial target, so
  // both the arrow and the camera lack theirs.
  Restart();
  EXPECT_THAT(engine::ContentCheck::Run(), AllOf(Contains(HasSubstr("needs a TutorialTargetComponent")),
                                                 Contains(HasSubstr("camera target UpgradeTable"))));
}

}  // namespace
