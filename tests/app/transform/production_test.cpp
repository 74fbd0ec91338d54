/*
 * Follows units through the workshop's machines in a running level: stock goes into an input, time
 * passes, and the tests look at the cycle, the inventories and the animator. The fixture starts
 * play before the test body, so stocking an input is enough to begin a cycle. TransformInProgress
 * is the thread to follow: it sits on a machine while a cycle runs and leads to the unit being
 * worked on. Later tests disturb that flow with a full output, a lost unit, a shared input or a
 * player who takes products.
 */
#include "app/transform/workshop_test.h"
#include "game/mining/miner.h"
#include "game/transform/cycle.h"
#include "mechanic/resources/piles.h"

namespace {

using namespace game;
using support::IsNear;

class ProductionTest : public support::WorkshopTest {
 protected:
  void SetUp() override {
    WorkshopTest::SetUp();
    Play();
  }

  static ecs::Entity Cutter() { return At("WoodCutter/Machine"); }
  // Needs a running cycle, since the machine has this component for that time alone.
  static TransformInProgress& Cycle() { return Cutter().Get<TransformInProgress>(); }
  static int TypeInCutter() { return Cycle().ResourceEntity.Get<mechanic::ResourceUnit>().ResourceTypeId; }
  static engine::Animator& CutterAnimator() { return Piece("WoodCutter/Look").RequireComponent<engine::Animator>(); }

  bool RunToProgress(float progress) {
    // Stops at the first frame at or past the mark, so the real progress may be slightly higher.
    return RunUntil([progress] { return CycleProgress(Cutter()) >= progress; });
  }
};

TEST_F(ProductionTest, ALogRidesTheBeltAndComesOutAsABoardInTheUpgradedTime) {
  Upgrade(UpgradeTypes::WoodCutterSpeed, 1);
  // The upgrade's value is a percentage. A value of 10, for example, would give a gain of 0.1, a
  // cycle of 2 * 0.9 = 1.8 s and an animator speed of 1.1.
  const float gain = static_cast<float>(mechanic::UpgradesData::GetUpgradeValue(31)) / 100;
  Stock("WoodCutter/Input", Resource::Wood, 1);
  EXPECT_EQ(Held("WoodCutter/Input", Resource::Wood), 1);  // the log is the input's until it is swapped
  EXPECT_FLOAT_EQ(Cutter().Get<TransformTimer>().FullTransformationDuration, kCycleSeconds * (1 - gain));
  EXPECT_EQ(CutterAnimator().GetFloat("IsActive"), 1);
  EXPECT_FLOAT_EQ(CutterAnimator().GetFloat("ProcessingSpeed"), 1 + gain);

  RunToProgress(0.35F);
  const engine::Vec3 halfway = (Piece("WoodCutter/In").Position() + Piece("WoodCutter/Middle").Position()) / 2.0F;
  EXPECT_THAT(frame::PositionOf(Cycle().ResourceEntity), IsNear(halfway, 0.1));
  EXPECT_EQ(TypeInCutter(), IdOf(Resource::Wood));

  RunToProgress(0.6F);
  EXPECT_EQ(TypeInCutter(), IdOf(Resource::WoodBoard));
  EXPECT_EQ(Held("WoodCutter/Input", Resource::Wood), 0);
  // The output's inventory counts the board from the swap on, while its stack does not have the
  // unit's GUID yet, as the board is still travelling.
  EXPECT_EQ(Held("WoodCutter/Output", Resource::WoodBoard), 1);
  EXPECT_FALSE(mechanic::FindStack(At("WoodCutter/Output"))
                   ->HasResourceGuid(Cycle().ResourceEntity.Get<mechanic::ResourceUnit>().ResourceGUID));

  // At most 0.4 of a 2 s cycle is left, which is 0.8 s, so one second brings the board home.
  RunFor(1);
  EXPECT_EQ(Held("WoodCutter/Output", Resource::WoodBoard), 1);
  EXPECT_EQ(Count<mechanic::ResourceUnit>(), 1);
  EXPECT_EQ(CutterAnimator().GetFloat("IsActive"), 0);
}

TEST_F(ProductionTest, ASpecialAnimationIsTriggeredOnceInEveryCycle) {
  // No transition takes this parameter, so it stays set until the test clears it.
  WriteContent("animation/controllers/WoodCutter",
               "{parameters: {Clank: trigger}, layers: [{name: Base, states: {Idle: {}}}]}");
  Play();
  Cutter().Get<ResourceTransformer>().SpecialAnimations = {{"Clank", 0.5F}};
  Stock("WoodCutter/Input", Resource::Wood, 2);
  std::vector<float> firedAt;
  RunUntil([&] {
    if (CutterAnimator().GetFloat("Clank") > 0) firedAt.push_back(CycleProgress(Cutter()));
    // Cleared after the reading in each frame, so a second firing within a cycle would add an
    // entry, and Pointwise fails when the lengths differ.
    CutterAnimator().SetBool("Clank", false);
    return Held("WoodCutter/Output", Resource::WoodBoard) == 2;
  });
  EXPECT_THAT(firedAt, testing::Pointwise(testing::FloatNear(0.02F), {0.5F, 0.5F}));
}

TEST_F(ProductionTest, AFullOutputHoldsUpOnlyItsOwnPipeline) {
  Stock("Furnace/GlassOutput", Resource::Glass, kCapacity);
  Stock("Furnace/Input", Resource::Sand, 1);
  Stock("Furnace/Input", Resource::Iron, 1);
  // Time for three cycles, yet the sand stays put because four units of glass fill its output. The
  // iron goes to another output and is not held up.
  RunFor(3 * kCycleSeconds);
  EXPECT_EQ(Held("Furnace/Input", Resource::Sand), 1);
  EXPECT_EQ(Held("Furnace/IronBrickOutput", Resource::IronBrick), 1);
}

TEST_F(ProductionTest, ACycleStandsStillOutsidePlayAndCanTakeNoTimeAtAll) {
  Stock("WoodCutter/Input", Resource::Wood, 3);
  shell::StateFactory::CreateState<shell::RoundFailedState>(World());
  // Lets the new state take hold before the progress is read, as the two readings must be exactly
  // equal.
  Step(2);
  const float progress = CycleProgress(Cutter());
  RunFor(2 * kCycleSeconds);
  EXPECT_EQ(CycleProgress(Cutter()), progress);

  Cutter().Get<ResourceTransformer>().BaseTransformationDuration = 0;
  shell::StateFactory::CreateState<shell::GamePlayState>(World());
  // The count of frames below holds only from a moment when no cycle is under way.
  ASSERT_TRUE(RunUntil([] { return Count<TransformInProgress>() == 0; }));  // the cycle begun before the change
  Step(4);  // two cycles that take no time, each a frame for the swap and one for the delivery
  EXPECT_EQ(Held("WoodCutter/Output", Resource::WoodBoard), 3);
  EXPECT_EQ(Held("WoodCutter/Output", Resource::Wood), 0);
}

TEST_F(ProductionTest, AMachineWhoseUnitHasGoneStartsAfresh) {
  Stock("WoodCutter/Input", Resource::Wood, 2);
  // At 0.2 the log has not been swapped yet, so it is lost without a product and the second log
  // yields the one board.
  RunToProgress(0.2F);
  Cycle().ResourceEntity.Destroy();
  EXPECT_TRUE(RunUntil([] { return Held("WoodCutter/Output", Resource::WoodBoard) == 1; }));
}

TEST_F(ProductionTest, ACycleThatFindsNoUnitEndsAtOnceWithNoProduct) {
  At("Furnace/Machine").Set(Cutter().Get<ResourceTransformer>());  // both now start on the one log
  Stock("WoodCutter/Input", Resource::Wood, 1);
  // One machine's cycle goes on; the other found the log taken and ended without waiting out its 2
  // s.
  EXPECT_EQ(Count<TransformInProgress>(), 1);
  RunFor(2 * kCycleSeconds);
  EXPECT_EQ(Count<TransformInProgress>(), 0);
  EXPECT_EQ(Held("WoodCutter/Output", Resource::WoodBoard), 1);
}

TEST_F(ProductionTest, AProductFollowsItsCellDownWhenThePileIsEmptiedUnderIt) {
  // With a single pile the second board has to lie above the first, so taking the first lowers the
  // second one's cell.
  Piece("WoodCutter/Output").RequireComponent<mechanic::PileResourceStorageVisualizationComponent>().piles.resize(1);
  Stock("WoodCutter/Output", Resource::WoodBoard, 1);
  Stock("WoodCutter/Input", Resource::Wood, 1);
  RunToProgress(0.8F);
  const ecs::Entity board = Cycle().ResourceEntity;
  // Looked up anew at each call, because the board's cell changes when the pile shrinks.
  const auto cell = [&] { return mechanic::FindCell(At("WoodCutter/Output"), board.Get<mechanic::ResourceUnit>()); };
  const float heightBefore = cell()->Position().y;

  // At 0.8 just 0.4 s of the cycle remains, so the player has to take the lower board without a
  // wait.
  At("Player").Get<MinerStats>().FirstGatherCooldown = 0;
  StandAt("WoodCutter/Output");
  ASSERT_TRUE(RunUntil([] { return Held("Player", Resource::WoodBoard) == 1; }));
  // Steps away before the second board lands, or he could take that one too.
  StandAt(engine::kZero);
  Step(2);
  EXPECT_LT(cell()->Position().y, heightBefore);
  EXPECT_EQ(Cycle().CurrentResourceAnimationTarget, cell());
  RunFor(1);
  EXPECT_THAT(frame::PositionOf(board), IsNear(cell()->Position(), 1e-3));
}

TEST_F(ProductionTest, ThePlayerWaitsOnceForEachVisitBeforeTakingProducts) {
  At("Player").Get<MinerStats>().FirstGatherCooldown = 1;
  Stock("WoodCutter/Output", Resource::WoodBoard, 2);
  Stock("Furnace/GlassOutput", Resource::Glass, 2);
  for (const auto& [output, product] :
       {std::pair("WoodCutter/Output", Resource::WoodBoard), std::pair("Furnace/GlassOutput", Resource::Glass)}) {
    StandAt(output);
    RunFor(0.9);
    EXPECT_EQ(Held("Player", product), 0) << output;
    // 1.5 s in all covers one wait of 1 s but not two, so the second unit needs no wait of its
    // own.
    RunFor(0.6);
    EXPECT_EQ(Held("Player", product), 2) << output;
    // Leaving ends the visit. Without a new wait at the next output, the glass would be taken
    // within 0.9 s.
    StandAt(engine::kZero);
    RunFor(0.1);
  }
}

TEST_F(ProductionTest, TheGrinderPaysForEveryUnitByItsFirstRecordAndNothingWithoutOne) {
  // Two records for one type, of which the first applies. A log brings 10, so two give 20, and the
  // three later ones add 30 to make 50. Stone has no record and is taken for nothing.
  Config<mechanic::ResourcesConfig>().grinderMoneyUnitsPerGarbageUnit = {{1, 2}, {1, 9}};
  Stock("Player", Resource::Wood, 2);
  Stock("Player", Resource::Stone, 2);
  StandAt("Grinder/Input");
  RunFor(2);
  EXPECT_TRUE(mechanic::InventoryOf(At("Player")).IsEmpty());
  EXPECT_EQ(Held("Grinder/Money", Resource::Money), 20);

  Stock("Grinder/Input", Resource::Wood, 3);  // these land in the same frame
  StandAt("Grinder/Money");
  RunFor(3);
  EXPECT_EQ(Wallet().Amount(), 50);
  EXPECT_EQ(Count<mechanic::ResourceUnit>(), 0);
}

}  // namespace
