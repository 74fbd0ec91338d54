/*
 * Sends goods between the yard's holders and compares what an inventory counts (Held), what its
 * stack holds (Stacked) and which unit entities exist. A typical test gives units to a holder,
 * puts a walker into a zone and runs until something is in the air, because the three views part
 * there and must agree again after landing. Who owns a unit meanwhile depends on its goal: a
 * storage counts it at once, the bin leaves it with its giver, and the wallet keeps it as
 * incoming. Several later tests cut flights short by a quit, a win or a level change and check
 * that the sum survives.
 */
#include "mechanic/transfer/transfer.h"

#include <cstring>
#include <map>
#include <set>

#include "app/mechanic/yard_test.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "frame/scene_containers.h"
#include "mechanic/resources/debug_printer.h"
#include "mechanic/resources/piles.h"
#include "mechanic/resources/snapping.h"
#include "mechanic/transfer/custody.h"
#include "mechanic/transfer/flight.h"
#include "mechanic/zones/interactors.h"
#include "mechanic/zones/npc_records.h"
#include "mechanic/zones/zone.h"
#include "shell/states/game_state.h"

namespace {

using namespace mechanic;
using engine::Vec3;
using support::IsNear;
using testing::Contains;
using testing::ElementsAre;

class TransferTest : public support::YardTest {
 protected:
  // Every unit of the holder sits in a cell of its own, and no pile has a gap.
  static void ExpectTidyPiles(std::string_view name) {
    // Keyed by the cell's parent, because a holder may have several piles and each numbers its
    // levels from 0.
    std::map<const engine::SceneObject*, std::set<int>> levelsByPile;
    for (auto [entity, unit, owner] : ecs::Filter<ResourceUnit, BelongsTo>(World())) {
      if (owner.Entity != EntityNamed(name)) continue;
      const auto cell = FindCell(owner.Entity, unit);
      // A failed ASSERT leaves this helper, not the calling test, which runs on with the failure
      // recorded.
      ASSERT_EQ(unit.Transform->Parent(), cell.Get()) << name;
      EXPECT_THAT(unit.Transform->Position(), IsNear(cell->Position(), 1e-3)) << name;
      // The insertion reports false for a level already seen, so two units sharing a cell fail
      // here.
      EXPECT_TRUE(levelsByPile[cell->Parent()].insert(cell->SiblingIndex()).second) << name;
    }
    // The levels are distinct and count from 0, so the highest plus one equals their number just
    // when none is skipped: {0, 1, 3} gives 4 against 3.
    for (const auto& [pile, levels] : levelsByPile) EXPECT_EQ(*levels.rbegin() + 1, levels.size()) << name;
  }

  // Reads the label in the scene, which follows landings, while the inventory's own count runs
  // ahead of it.
  static std::string CounterOf(std::string_view name) {
    return ObjectNamed(name).FindDescendant("Count")->RequireComponent<engine::Text>().GetText();
  }
};

TEST_F(TransferTest, AUnitIsCountedWhenItSetsOffAndShownWhenItLands) {
  Give(EntityNamed("Walker"), kStone, 1);
  Give(EntityNamed("Walker"), kWood, 2);
  Send("Walker", "In");
  ASSERT_TRUE(RunUntil([] { return Count<FlyingToDestination>() == 1; }));

  // The storage prefers stone, which lies at the bottom of the walker's pile.
  EXPECT_EQ(Held("In", kStone), 1);
  // The same stone is already in the inventory's count, so a second giver cannot be promised its
  // place while it flies.
  EXPECT_EQ(Stacked("In", kStone), 0);
  EXPECT_EQ(CounterOf("In"), "0");
  // The stone left from level 0, so both wood units must have moved down to levels 0 and 1.
  ExpectTidyPiles("Walker");

  RunFor(2);
  EXPECT_EQ(Stacked("In", kWood), 2);
  // One label covers all types: one stone and two wood.
  EXPECT_EQ(CounterOf("In"), "3");
  EXPECT_TRUE(InventoryOf(EntityNamed("Walker")).IsEmpty());
  ExpectTidyPiles("In");
}

TEST_F(TransferTest, AUnitThatIsTakenInThePassOfItsLandingIsNotDrawnBack) {
  const ecs::Entity shelf = EntityNamed("In");
  Give(shelf, kWood, 1);
  const ecs::Entity landed = ecs::Filter<ResourceUnit>(World()).First();
  // Puts the landing signal on by hand and leaves it pending, so that the withdrawal below comes
  // between the signal and the step that handles it.
  landed.Set(SnapSignal{FindCell(shelf, landed.Get<ResourceUnit>())});

  ASSERT_EQ(WithdrawUnit(shelf, kWood), landed);
  Step();
  // Handling the stale signal would have put the unit back under its cell; no parent means that it
  // was ignored.
  EXPECT_EQ(landed.Get<ResourceUnit>().Transform->Parent(), nullptr);
  EXPECT_EQ(HolderOf(landed), shelf);  // off the stack, but still counted there

  // The unit still belongs to the shelf, so ownership alone must not make it available a second
  // time.
  EXPECT_TRUE(WithdrawUnit(shelf, kWood).IsNull());
}

TEST_F(TransferTest, CellsFillByLayerOrByPileAndAFreedOneIsUsedFirst) {
  const auto nextCellsOf = [](std::string_view holder, bool fillWholePileFirst) {
    auto& layout = ObjectNamed(holder).RequireComponent<PileResourceStorageVisualizationComponent>();
    layout.piles.resize(3);
    layout.fillWholePileFirst = fillWholePileFirst;
    layout.MaxPileHeight = 2;
    // By layer, the four ids get 0-0, 1-0, 2-0 and 0-1; by pile, they get 0-0, 0-1, 1-0 and 1-1.
    // Freeing ids 3 and 2 then leaves two holes below the top of the filling order.
    for (int guid = 1; guid <= 4; ++guid) layout.AllocateStorageCell({.ResourceGUID = guid});
    layout.DeallocateStorageCell(3);
    layout.DeallocateStorageCell(2);
    std::string cells;
    for (int guid = 5; guid <= 9; ++guid) {
      layout.AllocateStorageCell({.ResourceGUID = guid});
      const auto cell = layout.GetResourceStorageTransform(guid);
      // An id that got no cell has a null transform, which is written as "none".
      cells += (cell ? cell->Name().substr(std::strlen("pileStorageCell")) : "none") + " ";
    }
    return cells;
  };
  // The holes 1-0 and 2-0 go first, then layer 1 is completed. The fifth unit opens a third layer
  // although the height is 2, so that height does not bound filling by layer.
  EXPECT_EQ(nextCellsOf("In", false), "1-0 2-0 1-1 2-1 0-2 ");
  // Here the height does bound the piles: three piles of two make six cells, two stayed taken,
  // four are handed out and the fifth request gets none.
  EXPECT_EQ(nextCellsOf("Out", true), "0-1 1-0 2-0 2-1 none ");
}

TEST_F(TransferTest, AnInventoryKeepsItsLimitsAndNeverCountsBelowZero) {
  InventoryComponent& inventory = InventoryOf(EntityNamed("Hand"));
  inventory.resourceStorageLimitsByTypes = {{kWood, 4}};
  inventory.AddResource(kWood, 3);
  EXPECT_TRUE(inventory.HasSpaceFor(kWood, 1));
  // Three wood and two more would pass the type's limit of 4, though the capacity of 6 has room.
  // Stone has no limit of its own, so below it may use the remaining three places.
  EXPECT_FALSE(inventory.HasSpaceFor(kWood, 2));
  EXPECT_TRUE(inventory.HasSpaceFor(kStone, 3));

  inventory.AddResource(kStone, 5);
  // Three wood and five stone would make 8; the total stops at the capacity of 6.
  EXPECT_EQ(inventory.ResourceAmount(), 6);
  EXPECT_FALSE(inventory.HasSpaceFor(kMoney, 1));  // only the player has a wallet

  inventory.AddResource(kStone, -7);
  EXPECT_EQ(inventory.ResourceAmountOfType(kStone), 0);
  // The signal carries the amount asked for, -7, and not the smaller amount that was really there.
  EXPECT_THAT(EntityNamed("Hand").Get<LostResourceSignal>().ResourceAmounts, ElementsAre(-7));
}

TEST_F(TransferTest, AFlightArcsToHalfItsControlHeight) {
  engine::SceneObject& unit = engine::SceneObject::Create("Unit");
  AnimateFlight::UpdateResourcePosition(unit, {0, 0, 0}, {4, 0, 0}, 0.5F, 2);
  // Matches a quadratic curve with its control point 2 above the middle: 2 * 0.5 * 0.5 * 2 = 1.
  EXPECT_THAT(unit.Position(), IsNear(Vec3(2, 1, 0), 1e-5));
  // Progress past 1 is held at the end; carried on, the curve would dip below the ground.
  AnimateFlight::UpdateResourcePosition(unit, {0, 0, 0}, {4, 0, 0}, 1.5F, 2);
  EXPECT_THAT(unit.Position(), IsNear(Vec3(4, 0, 0), 1e-5));
}

TEST_F(TransferTest, MoneyGoesToTheWalletEvenWithAFullBackAndIsPaidOutNoteByNote) {
  // Six stones fill the walker's capacity, so the notes can be accepted only by bypassing it.
  Give(EntityNamed("Walker"), kStone, 6);
  Give(EntityNamed("Out"), kMoney, 3);
  Send("Walker", "Out");
  RunFor(2);
  EXPECT_EQ(Wallet().Amount(), 3 * kNote);
  EXPECT_EQ(Held("Walker", kMoney), 0);
  // The six are the stones: each note's unit is gone once the wallet has its amount.
  EXPECT_EQ(Count<ResourceUnit>(), 6);

  Send("Walker", "Till");
  RunFor(2);
  EXPECT_EQ(Wallet().Amount(), 0);
  // A stack is measured in amounts, so three notes read as 15 and not as 3.
  EXPECT_EQ(Stacked("Till", kMoney), 3 * kNote);
}

TEST_F(TransferTest, ZonesRefuseTheWrongRoleAPasserByAndEverybodyWhileHidden) {
  const ecs::Entity hand = EntityNamed("Hand");
  Give(hand, kWood, 3);
  const auto keepsItsLoadAt = [&](std::string_view zone) {
    Send("Hand", zone);
    RunFor(1.5);
    return Held("Hand", kWood) == 3;
  };

  // The till stores wood, but lets the player put things there and not employees.
  EXPECT_TRUE(keepsItsLoadAt("Till"));
  // With the bin as its goal, the hand is merely passing the storage, where it would otherwise be
  // allowed to unload.
  hand.Set(MovementTarget{EntityNamed("Bin")});
  EXPECT_TRUE(keepsItsLoadAt("In"));
  ObjectNamed("Bin").SetActive(false);
  EXPECT_TRUE(keepsItsLoadAt("Bin"));
  ObjectNamed("Bin").SetActive(true);
  // Must come last, as it spends the load that the other checks rely on. It also shows that hiding
  // the bin was what stopped the transfer.
  EXPECT_FALSE(keepsItsLoadAt("Bin"));
}

TEST_F(TransferTest, ARoundZoneIsLeftFurtherOutThanItIsEntered) {
  const auto isInsideAt = [&](float distance) {
    ObjectNamed("Hand").SetPosition(ObjectNamed("Table").Position() + engine::kRight * distance);
    Step(2);
    return EntityNamed("Table").Get<CurrentlyInteractingList>().Contains(EntityNamed("Hand"));
  };
  ObjectNamed("Table").SetLocalScale({1, 1, -2});  // a radius of 3
  // Each call depends on where the one before left the hand, and a braced list is evaluated from
  // left to right. 3.1 is outside when coming from outside, yet 3.25 is still inside after
  // entering at 2.9. The extra parentheses keep the commas from splitting the macro's arguments.
  EXPECT_THAT((std::vector{isInsideAt(3.1F), isInsideAt(2.9F), isInsideAt(3.25F), isInsideAt(3.35F)}),
              ElementsAre(false, true, true, false));
}

TEST_F(TransferTest, UnitsThatLandInTheBinTogetherAreEachCountedOnceAndDestroyed) {
  const ecs::Entity bin = EntityNamed("Bin");
  for (int i = 0; i < 3; ++i) World().NewEntity(SpawnResource{kWood, ObjectNamed("Out"), {}, bin});
  // Lets the requests become flights first; before that nothing flies and the wait below would end
  // at once.
  Step();
  ASSERT_TRUE(RunUntil([] { return Count<FlyingToDestination>() == 0; }));
  EXPECT_EQ(Count<ResourceUnit>(), 0);  // one that stayed would land, and be paid for, again
  EXPECT_EQ(Held("Bin", kWood), 0);
}

TEST_F(TransferTest, ASourceFillsItsStorageAndThenWaitsForRoom) {
  ObjectNamed("SpringHead").SetActive(true);
  // Time for twelve units, while the storage has room for eight, so that an overrun would show.
  RunFor(12 * Config<InteractiveZonesConfig>().GetInteractionParameters(4).autoResourceSpawnTime);
  EXPECT_EQ(Stacked("Out", kStone), 8);
  EXPECT_FALSE(EntityNamed("Spring").Has<ZoneInteractor>());

  Send("Hand", "Out");
  ASSERT_TRUE(RunUntil([] { return Held("Hand", kStone) == 6; }));
  // The hand takes six of the eight and is then full; a third stone in the storage can come only
  // from the spring starting again.
  EXPECT_TRUE(RunUntil([] { return Held("Out", kStone) == 3; }, 30));
}

TEST_F(TransferTest, ALongMixOfTransfersLosesNothingAndKeepsThePilesTidy) {
  const std::vector<std::string_view> holders{"Walker", "Hand", "In", "Out"};
  Give(EntityNamed("Walker"), kWood, 6);
  Give(EntityNamed("In"), kStone, 7);
  // A fixed seed, so that a failing mix can be repeated.
  engine::Random random(7);
  const auto anyHolder = [&] { return EntityNamed(holders[random.Range(0, 4)]); };
  for (int round = 0; round < 20; ++round) {
    for (int frame = 0; frame < 100; ++frame) {
      // The ends and the type are drawn independently, so the mix includes holders paired with
      // themselves and requests for goods that are not there. The upper bounds of Range are
      // exclusive.
      World().NewEntity(TransferResourceSignal{{anyHolder(), anyHolder(), random.Range(kWood, kStone + 1)}});
      Step();
    }
    // Lets the flights land; in the air, Held and Stacked rightly differ.
    RunFor(1);
    std::map<int, int> totals;
    for (const std::string_view holder : holders) {
      ExpectTidyPiles(holder);
      for (const int type : {kWood, kStone}) {
        ASSERT_EQ(Held(holder, type), Stacked(holder, type)) << holder;
        totals[type] += Held(holder, type);
      }
    }
    ASSERT_EQ(totals, (std::map<int, int>{{kWood, 6}, {kStone, 7}}));
    // Also catches a unit that has no holder or exists twice, which the totals per holder would
    // miss.
    ASSERT_EQ(Count<ResourceUnit>(), 13);
  }
}

// A quit while money flies to the wallet and wood to the bin: the wallet is stored with the money, and the wood stays
// its giver's until it has landed.
TEST_F(TransferTest, WhatIsInTheAirWhenTheGameQuitsIsSavedAtOneEndOnly) {
  Give(EntityNamed("Walker"), kWood, 2);
  Give(EntityNamed("Out"), kMoney, 3);
  Send("Walker", "Bin");
  ASSERT_TRUE(RunUntil([] { return Count<FlyingToDestination>() > 0; }));
  EXPECT_EQ(Held("Walker", kWood), 2);
  Send("Walker", "Out");
  ASSERT_TRUE(RunUntil([] { return Wallet().Incoming() > 0; }));
  const int owned = Wallet().Amount() + Wallet().Incoming();
  // Read now and not assumed to be 2, because wood may have landed in the bin since.
  const int wood = Held("Walker", kWood);
  // Makes sure that money really is in the air at the quit.
  ASSERT_GT(owned, Wallet().Amount());

  PlayInYard();
  EXPECT_EQ(Wallet().Amount(), owned);
  EXPECT_EQ(Held("Walker", kWood), wood);
  // No unit may return for money already paid. The yard does not ask for Out to be saved, so notes
  // left there do not count here.
  EXPECT_EQ(Count<ResourceUnit>(), wood);
}

// A round won in the midst of a payout: flights stand still outside play, so they are brought down first.
TEST_F(TransferTest, ARoundWonWithMoneyInTheAirPaysAllOfIt) {
  Give(EntityNamed("Out"), kMoney, 3);
  Send("Walker", "Out");
  ASSERT_TRUE(RunUntil([] { return Wallet().Incoming() > 0; }));
  shell::StateFactory::CreateState<shell::RoundCompletedState>(World());
  RunFor(1);
  const int reward = frame::AppContainer::Instance()->Component<shell::WalletsFacade>()->RoundReward().Amount();
  // The win adds its own reward to the wallet, and some notes may not have left the storage, so
  // both are allowed for.
  EXPECT_EQ(Wallet().Amount() - reward + Held("Out", kMoney), 3 * kNote);
  EXPECT_EQ(Wallet().Incoming(), 0);
}

// A round won while wood flies to the bin: the wood is its giver's, in the save as well, until it lands there, so that
// a quit in between keeps the wood or what it fetches, and never neither.
TEST_F(TransferTest, ARoundWonWithUnitsOnTheirWayToTheBinKeepsThemTheGiversUntilTheyLand) {
  const auto inTheAir = [] {
    int amount = 0;
    // Goes by the unit's goal and not by FlyingToDestination, because a flight that was brought
    // down still has to be landed and must count until then.
    for (auto [unit, resource, heading] : ecs::Filter<ResourceUnit, ResourceTargetReceiver>(World())) {
      if (heading.ReceiverEntity == EntityNamed("Bin")) amount += resource.ResourceAmount;
    }
    return amount;
  };
  Give(EntityNamed("Walker"), kWood, 3);
  Send("Walker", "Bin");
  ASSERT_TRUE(RunUntil([&] { return inTheAir() > 0; }));
  shell::StateFactory::CreateState<shell::RoundCompletedState>(World());
  // The win brings every flight down at once; the wood lands in a later pass.
  const auto hasWon = [] { return Count<shell::RoundCompletedState>() > 0 && Count<FlyingToDestination>() == 0; };
  ASSERT_TRUE(RunUntil([&] {
    if (hasWon()) {
      // Checked on each pass between the win and the landing: less would lose wood on a quit, more
      // would count landed wood twice.
      EXPECT_EQ(Held("Walker", kWood), inTheAir());
    }
    return hasWon() && inTheAir() == 0;
  }));
  EXPECT_EQ(Held("Walker", kWood), 0);
}

TEST_F(TransferTest, ALevelTakenDownUnderMoneyInTheAirPaysIt) {
  Give(EntityNamed("Out"), kMoney, 3);
  Send("Walker", "Out");
  ASSERT_TRUE(RunUntil([] { return Wallet().Incoming() > 0; }));
  const int owned = Wallet().Amount() + Wallet().Incoming();
  shell::StateFactory::CreateState<shell::NextLevelState>(World());
  // A single step, so that the money is paid by the level's end and not by flights that ran their
  // course.
  Step();
  EXPECT_EQ(Wallet().Amount(), owned);
  EXPECT_EQ(Wallet().Incoming(), 0);
}

TEST_F(TransferTest, TheDebugPrinterTellsOfATransfer) {
  Give(EntityNamed("Walker"), kWood, 1);
  ArcadeIdleMechanicDebugPrinter::SetActive(true);
  Send("Walker", "In");
  RunFor(1);
  const std::vector<std::string> lines = TakeLog(engine::LogLevel::Info);
  EXPECT_THAT(lines, Contains("<color=green>(inventory ID: walker) lost `1` of Wood (resource ID: 1)</color>"));
  // The trailing space belongs to the printed line, and Contains compares whole lines.
  EXPECT_THAT(lines,
              Contains("(inventory ID: in) update! Click to view inventory info.\n-> 1 of Wood (resource ID: 1) "));
}

}  // namespace
