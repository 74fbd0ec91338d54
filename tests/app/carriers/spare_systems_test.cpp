/*
 * Runs single carrier systems by hand on a launched world and checks the components they leave on
 * a wood carrier. Each test arranges inventories, tasks and targets itself, then calls RunOnce and
 * reads the outcome. The game is not stepped in between, so its own systems can't consume a signal
 * or move the carrier before the check.
 */
#include "app/carriers/carriers_test.h"
#include "mechanic/transfer/custody.h"
#include "npc/carriers/dumping.h"
#include "npc/carriers/retargeting.h"
#include "npc/movement_target.h"

namespace {

using namespace npc;
using mechanic::InventoryOf;
using mechanic::MovementTarget;

constexpr int kWood = 1;
constexpr int kBoard = 6;

// The carrier systems that are in none of the game's lists, each run once on the game's world.
class SpareSystemsTest : public support::CarriersTest {
 protected:
  void SetUp() override {
    Begin();
    carrier = Carrier(Kind::WoodCarrier);
    // Takes away the task the carrier came with, so that it has just what the test gives it.
    carrier.Remove<CarrierHasGatherTask>();
  }

  template <class System>
  static void RunOnce() {
    // A fresh group for each call, which must be initialised before it runs.
    ecs::SystemGroup group(World(), "Spare");
    group.Add<System>();
    group.Init();
    group.Run();
  }

  ecs::Entity carrier;
};

TEST_F(SpareSystemsTest, ALoadThatNoStorageAcceptsIsTakenToTheGrinder) {
  const ecs::Entity grinder = ecs::Filter<mechanic::GarbageCollectorTag>(World()).First();
  mechanic::AddUnitless(carrier, kWood, 1);
  RunOnce<CarrierScheduleGarbageDumping>();
  EXPECT_FALSE(carrier.Has<CarrierHasGarbageDumpingTask>());

  // The first run scheduled nothing, since the wood cutter still took wood. With both lists
  // emptied the load counts as garbage, and the grinder must be chosen although its own list names
  // nothing.
  InventoryOf(Storage("WoodCutterInput")).resourceTypeIdsOfWhatInventoryCanStore.clear();
  InventoryOf(grinder).resourceTypeIdsOfWhatInventoryCanStore.clear();
  RunOnce<CarrierScheduleGarbageDumping>();
  carrier.Get<CarrierSearchForGarbageDumpingTargetSignal>();
  RunOnce<CarrierSearchForGarbageDumpingTarget>();
  EXPECT_EQ(carrier.Get<SetMovementTargetSignal>().TargetEntity, grinder);

  // A negative amount takes the unit away again, and the empty carrier is done with dumping.
  mechanic::AddUnitless(carrier, kWood, -1);
  RunOnce<CarrierFinishGarbageDumpingStep>();
  EXPECT_FALSE(carrier.Has<CarrierHasGarbageDumpingTask>());
  EXPECT_FALSE(carrier.Has<MovementTarget>());
}

TEST_F(SpareSystemsTest, ATargetThatEmptiesFillsOrIsLockedIsGivenUp) {
  const ecs::Entity output = Storage("WoodCutterOutput");
  carrier.Set(CarrierHasGatherTask{kBoard});
  carrier.Set(MovementTarget{output});
  mechanic::AddUnitless(output, kBoard, 2);
  // Two boards were put in. The first pass leaves one, so the target stands. The second leaves
  // none, and the carrier must search anew.
  for (const bool isEmpty : {false, true}) {
    mechanic::AddUnitless(output, kBoard, -1);
    RunOnce<CarrierTargetedGatheringStorageBecameEmpty>();
    EXPECT_EQ(carrier.Has<CarrierSearchForGatherTargetSignal>(), isEmpty);
  }

  const ecs::Entity input = Storage("WoodCutterInput");
  carrier.Set(CarrierHasStoringTask{kWood});
  carrier.Set(MovementTarget{input});
  // Starts two short of full. With room for 10, that is 8, then 9 on the first pass, which is not
  // yet full, and 10 on the second, which is.
  mechanic::AddUnitless(input, kWood, InventoryOf(input).GetMaxCapacityWithUpgrades() - 2);
  for (const bool isFull : {false, true}) {
    mechanic::AddUnitless(input, kWood, 1);
    RunOnce<CarrierTargetedStoringStorageBecameFull>();
    EXPECT_EQ(carrier.Has<CarrierSearchForStorageTargetSignal>(), isFull);
  }

  RunOnce<CarrierForgetLockedTarget>();
  EXPECT_TRUE(carrier.Has<MovementTarget>());
  // Get adds the tag when the entity lacks it, so this line is what locks the storage.
  input.Get<mechanic::LockedTag>();
  RunOnce<CarrierForgetLockedTarget>();
  EXPECT_FALSE(carrier.Has<MovementTarget>());
}

}  // namespace
