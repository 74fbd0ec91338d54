/*
 * Plays through the tutorial's lessons as a player would and checks which steps run, where the
 * arrow points and which texts and objects show. SaveBefore puts the save just ahead of a chosen
 * step, Play resumes from it, and Reaches waits for the next step to begin. FollowArrow then takes
 * the player to the goal that completes it. The last tests switch the tutorial off, which must
 * leave the level open and free of prompts.
 */
#include "app/tutorial/tutorial_test.h"
#include "engine/localization/localization.h"
#include "engine/ui/queries.h"
#include "frame/level_entities.h"

namespace {

using namespace testing;
using namespace tutorial;

// Give takes the raw id of a resource type, not the enum.
constexpr int kWood = 1;
constexpr int kBoard = 6;

// Translates the term at the time of the call, so the check does not depend on the wording. The
// text must match as a whole, not in part.
auto Says(const std::string& term) { return Contains(engine::Translate(term)); }

class LessonsTest : public support::TutorialTest {
 protected:
  // Includes upgrades in the limit, so the backpack is really full whatever its level.
  void FillBackpack() { Give(Player(), kWood, mechanic::InventoryOf(Player()).GetMaxCapacityWithUpgrades()); }
};

TEST_F(LessonsTest, ArrowHandAndTextLeadFromTheFirstTreeToTheBuildingSite) {
  Play();
  RunFor(1);
  EXPECT_THAT(Running(), ElementsAre(StepId::GatherResources));
  EXPECT_THAT(engine::VisibleTexts(), Says("Tutorial gather"));
  // Heights are dropped, so the arrow is judged by its direction on the ground, to within two
  // degrees.
  const engine::Vec3 way = engine::Flat(ArrowTarget()->Position() - frame::PositionOf(Player()));
  EXPECT_LT(engine::Angle(ObjectNamed("ArrowPivot").Forward(), way), 2);
  EXPECT_FALSE(Place("WoodCutter/Plot").IsActive());
  EXPECT_FALSE(Place("Market/Square").IsActive());
  EXPECT_TRUE(Place("Market/Closed").IsActive());  // the market to come, so that its square is not left bare

  Give(Player(), kWood, 4);
  ASSERT_TRUE(Reaches(StepId::PutResourcesToGrinder));
  EXPECT_TRUE(Place("Grinder/SellHand").IsActive());
  FollowArrow();
  ASSERT_TRUE(Reaches(StepId::TakeMoneyFromGrinder));
  // Gives the last step's hand and text time to go, as the checks below demand that they are gone.
  RunFor(1);
  EXPECT_FALSE(Place("Grinder/SellHand").IsActive());
  EXPECT_THAT(engine::VisibleTexts(), AllOf(Says("Tutorial take money"), Not(Says("Tutorial sell"))));
  FollowArrow();
  ASSERT_TRUE(Reaches(StepId::UnlockBuildingSite));
  FollowArrow();
  ASSERT_TRUE(Reaches(StepId::UnlockWoodCutter));
  EXPECT_TRUE(Place("WoodCutter/Plot").IsActive());
}

// Few steps have an object rule, so most of their requests wait for one that never comes.
TEST_F(LessonsTest, ARequestForAnObjectRuleEndsWithItsLevel) {
  SaveBefore(StepId::UnlockWoodCutter, {BuildingSiteUnlockableId});
  Play();
  ASSERT_TRUE(Reaches(StepId::GatherResourcesSubStep));
  const std::vector<ecs::Entity> waiting = ecs::Filter<ExecuteToggleRuleTag>(World()).ToVector();
  // With an empty list the loop at the end would check nothing and the test would pass for no
  // reason.
  ASSERT_FALSE(waiting.empty());

  shell::StateFactory::CreateState<shell::RestartRoundState>(World());
  ASSERT_TRUE(RunUntil([] { return Count<frame::LevelSpawnedSignal>() > 0; }));
  // One more frame after the signal, in which the old requests are removed.
  Step();
  for (const ecs::Entity request : waiting) EXPECT_FALSE(request.IsAlive());
}

TEST_F(LessonsTest, TheGrinderLoopGoesRoundWheneverTheWalletFallsShort) {
  SaveBefore(StepId::UnlockWoodCutter, {BuildingSiteUnlockableId});
  Play();
  // The second round proves that the money from the first was not enough and that the loop can
  // begin again.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(Reaches(StepId::GatherResourcesSubStep));
    EXPECT_THAT(Running(), SizeIs(3));
    EXPECT_EQ(ArrowPath(), "");
    FillBackpack();
    ASSERT_TRUE(Reaches(StepId::PutResourcesToGrinderSubStep));
    FollowArrow();
    ASSERT_TRUE(Reaches(StepId::TakeMoneyFromGrinder));
    FollowArrow();
  }

  // Enough for the wood cutter, so the sub-steps give way and the arrow turns to its zone.
  Wallet().SetAmount(500);
  RunFor(1);
  EXPECT_THAT(Running(), ElementsAre(StepId::UnlockWoodCutter));
  EXPECT_THAT(ArrowPath(), EndsWith("WoodCutter/Plot/UnlockZone"));
  EXPECT_THAT(engine::VisibleTexts(), Says("Tutorial buy wood cutter"));

  Wallet().SetAmount(0);
  ASSERT_TRUE(Reaches(StepId::GatherResourcesSubStep));

  // Money that is on its way to the zone is not missed.
  Wallet().SetAmount(500);
  RunFor(1);
  FollowArrow();
  // The list is compared as a whole, so a sub-step that slipped in while the zone drained the
  // wallet would end the wait and fail the check after it.
  RunUntil([] { return Running() != std::vector{StepId::UnlockWoodCutter}; }, 60);
  Step();
  EXPECT_THAT(Running(), ElementsAre(StepId::GatherWood));
}

TEST_F(LessonsTest, TheFirstDeliveryResumesWithItsArrowAndTheFancyText) {
  SaveBefore(StepId::PutWoodBoardsToBuildingSite, {BuildingSiteUnlockableId, WoodCutterUnlockableId});
  Play();
  RunFor(1);
  EXPECT_THAT(ArrowPath(), EndsWith("/Building"));
  EXPECT_TRUE(IsVisible("FancyNote"));
  EXPECT_FALSE(IsVisible("BasicNote"));
}

TEST_F(LessonsTest, MarkersWaitForTheirStepsAndAReminderFillsTheWait) {
  SaveBefore(StepId::HireHelper, {BuildingSiteUnlockableId, WoodCutterUnlockableId});
  Play();
  // Both later clicks, on Hire and on UpgradeBubble, are made from this one spot.
  const engine::Vec3 between = (Place("WoodCutter").Position() + ObjectNamed("WoodCarrier").Position()) / 2.0F;
  StandAt(between);
  RunFor(1.5);
  // The save stands before HireHelper, but no step runs until a board has been delivered.
  EXPECT_THAT(Running(), IsEmpty());
  EXPECT_THAT(engine::VisibleTexts(), Says("Tutorial more boards"));
  EXPECT_FALSE(ObjectNamed("WoodCarrier").Find("HireMarker/Hire")->IsActive());
  EXPECT_FALSE(Place("WoodCutter").FindDescendant("UpgradeBubble")->IsActive());

  // One board brought to the building is the delivery that the step waits for.
  Give(Player(), kBoard, 1);
  StandAt(ObjectNamed("Building").Position());
  ASSERT_TRUE(Reaches(StepId::HireHelper));
  RunFor(1);
  EXPECT_THAT(engine::VisibleTexts(), AllOf(Says("Tutorial hire"), Not(Says("Tutorial more boards"))));
  EXPECT_TRUE(ObjectNamed("WoodCarrier").Find("HireMarker/Hire")->IsActive()) << "from any distance";

  // Starts the level anew with the step already due, so the arrow must find its target even if the
  // carrier appears later.
  Play();
  EXPECT_THAT(ArrowPath(), EndsWith("WoodCarrier")) << "though the step resumed before he was there";
  StandAt(between);
  RunFor(5);
  Click("Hire");
  ASSERT_TRUE(Reaches(StepId::UpgradeWoodCutterCapacity));
  Wallet().SetAmount(500);
  RunFor(1);
  Click("UpgradeBubble");
  RunFor(1);
  // Speed stays hidden while the capacity lesson runs, which leaves one thing to buy; it shows
  // once the lesson is saved as completed.
  EXPECT_FALSE(IsVisible("Speed"));
  Click("Buy");
  RunFor(1);
  EXPECT_TRUE(IsSavedAsCompleted(StepId::UpgradeWoodCutterCapacity));
  EXPECT_TRUE(IsVisible("Speed"));
}

TEST_F(LessonsTest, TheSecondLevelPassesOverWhatWasIgnoredAndHidesNothingThatItNeeds) {
  SaveBefore(StepId::GatherResources, {BuildingSiteUnlockableId, WoodCutterUnlockableId}, 1);
  Play();
  RunFor(2);
  // Counts as done although the save stood before the very first step, whereas the furnace's step
  // is still to come.
  EXPECT_TRUE(IsSavedAsCompleted(StepId::VisitUpgradesTable));
  EXPECT_FALSE(IsSavedAsCompleted(StepId::UnlockFurnace));
  for (const char* path : {"UpgradeTable/Table", "UpgradeTable/StoreZone", "Market/Square", "CementMixer/Plot"}) {
    EXPECT_TRUE(Place(path).IsActive()) << path;
    // An object can be active and still be tiny while it grows, so its size is checked as well.
    EXPECT_THAT(Place(path).LocalScale(), support::IsNear(engine::kOne, 0.001F)) << path;
  }
  EXPECT_FALSE(Place("Market/Closed").IsActive());
}

TEST_F(LessonsTest, SwitchedOffBetweenTwoStepsItLeavesNoReminder) {
  // The same save brings up the reminder when the tutorial is on, so its absence here is due to
  // the switch.
  SaveBefore(StepId::HireHelper, {BuildingSiteUnlockableId, WoodCutterUnlockableId});
  tutorialIsEnabled = false;
  Play();
  RunFor(1.5);
  EXPECT_THAT(engine::VisibleTexts(), Not(Says("Tutorial more boards")));
}

TEST_F(LessonsTest, SwitchedOffItStartsNothingAndHidesNothingBehindAStep) {
  tutorialIsEnabled = false;
  Play();
  // Four logs would complete the gathering step if it were running.
  Give(Player(), kWood, 4);
  EXPECT_THAT(Running(), IsEmpty());
  EXPECT_FALSE(IsSavedAsCompleted(StepId::GatherResources));
  EXPECT_FALSE(IsVisible("Instruction"));
  for (const char* path : {"UpgradeTable/StoreZone", "Market/Square", "Furnace/Plot"}) {
    EXPECT_TRUE(Place(path).IsActive()) << path;
  }
  EXPECT_FALSE(Place("Market/Closed").IsActive());
}

}  // namespace
