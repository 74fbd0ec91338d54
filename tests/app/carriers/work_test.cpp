/*
 * Follows hired carriers through their work: gathering, delivering, choosing what to dig for,
 * using the stairs and walking home when the time is up. The tests play out seconds of game time
 * and judge by loads, depths, tags and positions. Settings such as the hire duration and the frame
 * rate are assigned before Begin, while stage needs are rewritten after it in the world it
 * created. The rest covers which carriers are present as places unlock, what a restart keeps, and
 * one rule of the content check.
 */
#include <set>

#include "app/carriers/carriers_test.h"
#include "engine/content/check.h"
#include "game/stairs/depth.h"
#include "mechanic/transfer/custody.h"
#include "mechanic/zones/zone.h"
#include "npc/carriers/rest.h"
#include "shell/states/game_state.h"

namespace {

using namespace npc;
using game::UpgradeTypes;
using mechanic::InventoryOf;
using testing::Contains;
using testing::HasSubstr;

constexpr int kWood = 1;
constexpr int kSand = 3;
constexpr int kClay = 4;
constexpr int kBoard = 6;
constexpr int kStoneBrick = 7;
constexpr int kGlass = 8;
constexpr int kClayBrick = 9;
constexpr int kIronBrick = 10;

using WorkTest = support::CarriersTest;

// One row of the shift test: who works, the deepest floor it should visit, what comes out of the
// machine it feeds and in which storage that lands. The frame rate varies from 20 to 60, so that
// movement is tried with long and short frames.
struct Shift {
  frame::CarrierType Kind;
  int Floor;
  int Product;
  const char* Output;
  int FramesPerSecond;
};

class ShiftTest : public WorkTest, public testing::WithParamInterface<Shift> {};

TEST_P(ShiftTest, ACarrierDeliversUntilItsTimeIsUpAndThenWalksHome) {
  const Shift shift = GetParam();
  framesPerSecond = shift.FramesPerSecond;
  hireSeconds = 180;
  Begin(3);
  // Far more than one shift can make, so the demand for the product lasts throughout.
  Require(0, {{.resourceTypeId = shift.Product, .requiredAmount = 500}});
  const ecs::Entity carrier = Carrier(shift.Kind);
  const engine::Vec3 home = frame::PositionOf(carrier);
  const ecs::Entity output = Storage(shift.Output);

  int produced = 0;
  // Empties the output by one unit a second, to keep a full machine from bringing the carrier to a
  // halt. When there is nothing to take, the returned entity is not alive and nothing is counted.
  const auto takeProduct = [&] {
    const ecs::Entity unit = mechanic::TakeUnit(output, shift.Product);
    if (!unit.IsAlive()) return;
    unit.Destroy();
    ++produced;
  };

  Hire(shift.Kind);
  std::set<int> floors;
  int previousLoad = 0;
  int idleSeconds = 0;
  // Stops at 179 of the 180 seconds, when the carrier must still be at work. The 1.5 seconds after
  // the loop carry it past the end.
  for (int second = 1; second < hireSeconds; ++second) {
    RunFor(1);
    takeProduct();
    floors.insert(carrier.Get<game::DepthMeter>().CurrentDepth);
    // Exchange stores the new load and returns the old one, which is compared with the load now.
    // Going from 3 to 3 adds an idle second, and going from 3 to 4 sets the count back to 0.
    idleSeconds = std::exchange(previousLoad, LoadOf(carrier)) == LoadOf(carrier) ? idleSeconds + 1 : 0;
    ASSERT_LT(idleSeconds, 25) << "stuck at " << testing::PrintToString(frame::PositionOf(carrier));
  }
  EXPECT_FALSE(IsResting(shift.Kind));
  RunFor(1.5);
  EXPECT_TRUE(IsResting(shift.Kind));
  // The set must match exactly, so a visit to another floor fails too. For a shift on floor 0 it
  // shrinks to a single entry.
  EXPECT_EQ(floors, (std::set{0, shift.Floor}));
  EXPECT_GE(produced, 12);
  RecordProperty("produced", produced);

  // When time runs out the carrier may still hold a load, so the wait covers both reaching its
  // place and getting rid of that.
  ASSERT_TRUE(RunUntil([&] { return carrier.Has<AtRestPlaceTag>() && LoadOf(carrier) == 0; }, 40));
  RunFor(3);
  EXPECT_THAT(frame::PositionOf(carrier), support::IsNear(home, 0.1F));
  EXPECT_LT(engine::Angle(frame::ObjectOf(carrier).Forward(), frame::ObjectOf(carrier).Parent()->Forward()), 2);
}

// The mines carrier has three rows, as the product in demand decides which floor it digs on.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShiftTest,
    testing::Values(Shift{frame::CarrierType::WoodCarrier, 0, kBoard, "WoodCutterOutput", 30},
                    Shift{frame::CarrierType::StoneCarrier, 0, kStoneBrick, "CementMixerOutput", 20},
                    Shift{frame::CarrierType::MinesCarrier, 1, kGlass, "FurnaceGlassOutput", 20},
                    Shift{frame::CarrierType::MinesCarrier, 2, kClayBrick, "FurnaceClayBrickOutput", 60},
                    Shift{frame::CarrierType::MinesCarrier, 3, kIronBrick, "FurnaceIronBrickOutput", 30}));

TEST_F(WorkTest, TheMinesCarrierGetsHomeWheneverItsTimeRunsOut) {
  framesPerSecond = 20;
  Begin(3);
  Require(0, {{.resourceTypeId = kIronBrick, .requiredAmount = 500}});
  const ecs::Entity carrier = Carrier(Kind::MinesCarrier);
  // Tries 23 moments, from 4 to 13.9 seconds, so that time runs out at different points along the
  // way.
  for (float seconds = 4; seconds < 14; seconds += 0.45F) {  // from the stair head to the wall
    Hire(Kind::MinesCarrier);
    // Set after Hire, which starts the timer at the full 60 seconds and would overwrite a shorter
    // value set earlier.
    carrier.Get<CarrierActivityTimer>().RemainingTime = seconds;
    RunFor(seconds + 0.2);
    ASSERT_TRUE(RunUntil([&] { return carrier.Has<AtRestPlaceTag>(); }, 40)) << "after " << seconds << " s";
    EXPECT_EQ(carrier.Get<game::DepthMeter>().CurrentDepth, 0);
  }
}

TEST_F(WorkTest, ACarrierWaitsAtAFullMachineWithoutKeepingThePlayerOffItsPad) {
  Begin();
  const ecs::Entity input = Storage("WoodCutterInput");
  const ecs::Entity output = Storage("WoodCutterOutput");
  // With the output full the machine can't produce, and with the input full it can't take wood, so
  // the carrier fills up and has nowhere to unload.
  Give(output, kBoard, InventoryOf(output).GetMaxCapacityWithUpgrades());
  Give(input, kWood, InventoryOf(input).GetMaxCapacityWithUpgrades());
  Hire(Kind::WoodCarrier);
  RunFor(30);

  const ecs::Entity carrier = Carrier(Kind::WoodCarrier);
  EXPECT_FALSE(InventoryOf(carrier).HasFreeSpace(1));
  EXPECT_EQ(InventoryOf(carrier).ResourceAmountOfType(kBoard), 0);
  EXPECT_GT(glm::distance(frame::PositionOf(carrier), frame::PositionOf(input)), 0.65F);

  // Standing at the output lets the player take boards. That sets the machine going again, which
  // makes room in the input for the carrier's load.
  StandAt(frame::PositionOf(output));
  EXPECT_TRUE(RunUntil([&] { return LoadOf(carrier) == 0; }, 20));
}

TEST_F(WorkTest, TheMinesCarrierDigsForWhatTheStageIsShortestOf) {
  Begin(1);
  // Sends the hire signal again before reading the task, so each call reflects the needs as they
  // are at that moment.
  const auto choice = [&] {
    Hire(Kind::MinesCarrier);
    return Carrier(Kind::MinesCarrier).Get<CarrierHasGatherTask>().ResourceTypeId;
  };
  // Glass stands at 5 of 10 and clay bricks at 0 of 10, so clay would win if its floor could be
  // reached.
  Require(0, {{kGlass, 10, 5, 5}, {kClayBrick, 10, 0, 0}});
  EXPECT_EQ(choice(), kSand) << "the clay's floor is closed";

  SetUpgrade(UpgradeTypes::MinesUpgradeId, 3);
  EXPECT_EQ(choice(), kClay);

  // Raw clay in the player's hands and finished bricks in the furnace both count: 0 + 3 + 3 makes
  // 6 of 10, which puts glass behind.
  Give(EntityNamed("Player"), kClay, 3);
  Give(Storage("FurnaceClayBrickOutput"), kClayBrick, 3);
  EXPECT_EQ(choice(), kSand) << "6 of 10 against 5 of 10";

  // Glass is complete at 5 of 5. The 6 clay and bricks at hand exceed the 4 asked for, but none
  // has reached the building.
  Require(0, {{kGlass, 5, 5, 5}, {kClayBrick, 4, 0, 0}});
  EXPECT_EQ(choice(), kClay) << "it has yet to be delivered, however much there is";
}

TEST_F(WorkTest, TheSpeedUpgradeHoldsAfterARestartAndAfterTheStairs) {
  Begin();
  SetUpgrade(UpgradeTypes::CarrierSpeedUpgradeId, 2);
  // The second launch must bring the speed level back, as nothing in the test sets it again.
  Begin();
  const ecs::Entity carrier = Carrier(Kind::MinesCarrier);
  const auto& navigation = carrier.Get<mechanic::Navigation>();
  const int percent = mechanic::UpgradesData::GetUpgradeValue(IdOf(UpgradeTypes::CarrierSpeedUpgradeId));
  // The upgrade is a percentage on top of the base speed: a base of 3.5 with 20 percent gives 4.2.
  const float upgraded = navigation.MaxSpeedWithoutUpgrades * static_cast<float>(100 + percent) / 100;
  ASSERT_GT(percent, 0);
  EXPECT_FLOAT_EQ(navigation.Agent->speed, upgraded);

  Hire(Kind::MinesCarrier);
  ASSERT_TRUE(RunUntil([&] { return carrier.Has<game::OnStairs>(); }));
  Step(2);
  EXPECT_EQ(navigation.Agent->speed, navigation.OnStairsSpeed);
  ASSERT_TRUE(RunUntil([&] { return !carrier.Has<game::OnStairs>(); }));
  Step();
  EXPECT_FLOAT_EQ(navigation.Agent->speed, upgraded);
}

TEST_F(WorkTest, ACarrierIsHiddenAndLockedUntilItHasSomewhereToWork) {
  unlockCost = 50;
  // Level 0 keeps the mines closed, so the mines carrier has nowhere to dig even once the furnace
  // is bought.
  Begin(0);
  const auto isThere = [](Kind kind) {
    // Being visible and being locked must be opposites, which is verified each time a carrier is
    // looked up here.
    EXPECT_NE(frame::ObjectOf(Carrier(kind)).IsActive(), Carrier(kind).Has<mechanic::LockedTag>());
    return frame::ObjectOf(Carrier(kind)).IsActive();
  };
  const auto unlock = [&](std::string_view place) {
    ObjectNamed(place)
        .GetComponentInChildren<mechanic::UnlockProgressComponent>(engine::Search::IncludeInactive)
        ->AddResource(unlockCost);
    const auto hasLeftCamp = [] { return !Carrier(Kind::WoodCarrier).Has<AtRestPlaceTag>(); };
    // Doubles as a two-second wait for the reveal: the expected outcome is that the condition
    // never comes true.
    EXPECT_FALSE(RunUntil(hasLeftCamp, 2)) << "while its rest place grows";
  };
  EXPECT_FALSE(isThere(Kind::WoodCarrier));
  EXPECT_FALSE(IsVisible("Rehire"));

  unlock("SiteUnlockZone");  // which reveals the wood cutter's plot
  unlock("WoodCutter");
  unlock("Furnace");
  EXPECT_TRUE(isThere(Kind::WoodCarrier));
  EXPECT_FALSE(isThere(Kind::StoneCarrier));
  EXPECT_FALSE(isThere(Kind::MinesCarrier));
  SetUpgrade(UpgradeTypes::MinesUpgradeId, 1);
  EXPECT_TRUE(isThere(Kind::MinesCarrier));

  Click("Rehire");
  RunFor(1);
  EXPECT_FALSE(IsVisible("HireStoneCarrier"));
  Click("HireWoodCarrier");
  EXPECT_TRUE(RunUntil([] { return LoadOf(Storage("WoodCutterInput")) > 0; }, 30));
}

TEST_F(WorkTest, TheTimerStandsStillOutsidePlayAndANewLevelBringsRestingCarriers) {
  Begin();
  Hire(Kind::WoodCarrier);
  shell::StateFactory::CreateState<shell::RoundFailedState>(World());
  RunFor(5);
  // Five seconds have passed in the failed state, yet the timer may differ from its full 60 by no
  // more than 0.1.
  EXPECT_NEAR(Carrier(Kind::WoodCarrier).Get<CarrierActivityTimer>().RemainingTime, hireSeconds, 0.1);

  shell::StateFactory::CreateState<shell::RestartRoundState>(World());
  RunFor(3);
  shell::StateFactory::CreateState<shell::GamePlayState>(World());
  Step(2);
  // Exactly one, so the carrier of the previous round must be gone as well as a new one made.
  EXPECT_EQ(Carriers(Kind::WoodCarrier).size(), 1);
  EXPECT_TRUE(IsResting(Kind::WoodCarrier));
}

TEST_F(WorkTest, TheContentCheckFindsALoadThatNoStorageTakesWhole) {
  // Allows the carrier two types of load, 1 and 2. A storage that takes one and not the other
  // would leave it with a remainder it can't hand over there, which is what the check reports.
  WriteContent("templates/people/WoodCarrier", R"(
template: people/MiningCarrier
components: [InventoryComponent: {resourceTypeIdsOfWhatInventoryCanStore: [1, 2]},
             InventorySettingsSetter: {inventoryType: WoodWorkerInventory}])");
  // The changed template takes effect with a new launch, so the restart comes before the check.
  Restart();
  EXPECT_THAT(engine::ContentCheck::Run(), Contains(HasSubstr("accepts only some of what a WoodCarrier picks up")));
}

}  // namespace
