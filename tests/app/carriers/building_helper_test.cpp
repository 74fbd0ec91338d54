/*
 * Launches the game with chosen helper deals and checks what the building's helpers bring, where
 * they stand, how large they are and when they leave. A test fills the deals field before Begin,
 * because Configure copies it into the config for that launch. Tests that need a new stage first
 * rewrite stage 1 through Require and then finish the current stage with CompleteStage, so that
 * the new needs are in place when the helpers are chosen. Results are read from the carriers'
 * inventories and from the building's finished collection.
 */
#include "app/carriers/carriers_test.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/queries.h"
#include "mechanic/resources/unit.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int kBoard = 6;
constexpr int kStoneBrick = 7;
constexpr int kGlass = 8;
constexpr int kClayBrick = 9;

class BuildingHelperTest : public support::CarriersTest {
 protected:
  static constexpr Kind kHelper = Kind::BuildingResourceHelper;

  void Configure() override {
    CarriersTest::Configure();
    Config<mechanic::ResourcesConfig>().buildingResourceHelperDeals = deals;
  }

  void CompleteStage() {
    Building().CompleteCurrentStage();
    RunFor(1);
  }

  // Lists pairs of type and amount, helper by helper in the order Carriers returns them. Entries
  // with an amount of zero are skipped, so a type that has run out does not count as a load.
  static std::vector<std::pair<int, int>> Loads() {
    std::vector<std::pair<int, int>> loads;
    for (const ecs::Entity helper : Carriers(kHelper)) {
      for (const auto& [type, amount] : mechanic::InventoryOf(helper).GetResources()) {
        if (amount > 0) loads.emplace_back(type, amount);
      }
    }
    return loads;
  }

  std::vector<mechanic::BuildingResourceHelperDeal> deals;
};

TEST_F(BuildingHelperTest, WaitsToBeHiredThenHandsOverItsLoadAndGoes) {
  deals = {{kBoard, 1, 3}};
  Begin();
  const ecs::Entity helper = Carrier(kHelper);
  const engine::Vec3 restPlace = frame::PositionOf(helper);
  StandAt(restPlace - engine::Vec3(0, 0, 2.5F));
  RunFor(5);
  EXPECT_THAT(frame::PositionOf(helper), support::IsNear(restPlace, 0.05F));
  // The search includes the helper's own link, hence one more than the three units.
  EXPECT_EQ(frame::ObjectOf(helper).GetComponentsInChildren<frame::EntityRef>().size(), 1 + 3) << "it and its units";
  EXPECT_THAT(engine::VisibleTexts(), Contains("3"));

  Click("Hire");
  EXPECT_TRUE(RunUntil([&] { return !helper.IsAlive(); }));
  RunFor(1);
  EXPECT_EQ(Building().GetFinishedCollection(kBoard, 0), 3);
  EXPECT_THAT(Carriers(kHelper), IsEmpty());
}

TEST_F(BuildingHelperTest, ANewStageBringsOneForEachTypeWhoseDealApplies) {
  deals = {{kStoneBrick, 5, 8}, {kGlass, 5, 8}, {kClayBrick, 5, 8}};
  Begin();
  // The first stage brings no loads under these deals, so whatever is found later came with the
  // new stage.
  ASSERT_THAT(Loads(), IsEmpty());
  Require(1, {{kGlass, 20}, {kBoard, 20}, {kStoneBrick, 6}, {kClayBrick, 4}});
  CompleteStage();
  // Stone brick and glass have the deal 5, 8. A need of 20 glass is capped at 8, a need of 6 stone
  // bricks is met whole, a need of 4 clay bricks is below 5 and brings nobody, and boards have no
  // deal.
  ASSERT_THAT(Loads(), ElementsAre(Pair(kGlass, 8), Pair(kStoneBrick, 6)));
  // Two helpers at once must not stand on the same spot.
  EXPECT_GT(glm::distance(frame::PositionOf(Carriers(kHelper)[0]), frame::PositionOf(Carriers(kHelper)[1])), 1);

  Hire(kHelper);
  EXPECT_TRUE(RunUntil([] { return Carriers(kHelper).empty(); }));
  EXPECT_EQ(Building().GetFinishedCollection(kGlass, 1), 8);
  EXPECT_EQ(Building().GetFinishedCollection(kStoneBrick, 1), 6);
}

TEST_F(BuildingHelperTest, OneThatWasNeverHiredGoesWithItsStageAndTakesItsUnitsAlong) {
  deals = {{kBoard, 1, 3}};
  Begin();
  RunFor(1);
  // The units are collected while the helper lives, as they can't be looked up through it once it
  // is gone.
  std::vector<ecs::Entity> units;
  for (const auto* link : frame::ObjectOf(Carrier(kHelper)).GetComponentsInChildren<frame::EntityRef>()) {
    if (link->Entity.Has<mechanic::ResourceUnit>()) units.push_back(link->Entity);
  }
  ASSERT_EQ(units.size(), 3);

  Require(1, {{kBoard, 20}});
  CompleteStage();
  EXPECT_THAT(Carriers(kHelper), IsEmpty());
  for (const ecs::Entity unit : units) EXPECT_FALSE(unit.IsAlive());
}

TEST_F(BuildingHelperTest, StaysAtItsPlaceWhileThatGrowsIntoView) {
  deals = {{kBoard, 1, 3}};
  Begin();
  engine::SceneObject& place = ObjectNamed("HelperPlace");
  place.SetActive(false);
  RunFor(1);
  place.SetActive(true);
  // OutBack overshoots the final scale before it settles, so the place passes its full size on the
  // way.
  engine::TweenScaleFrom(place, engine::Vec3(0.0001F), engine::kOne, 0.5F).SetEase(engine::Ease::OutBack);
  float farthest = 0;
  for (int i = 0; i < 2 * framesPerSecond; ++i) {
    Step();
    // Keeps the largest distance over the frames, so that a jump lasting a single frame is still
    // caught.
    farthest = std::max(farthest, glm::distance(frame::PositionOf(Carrier(kHelper)), place.Position()));
  }
  EXPECT_LT(farthest, 1.3F);
  EXPECT_TRUE(Carrier(kHelper).Has<npc::AtRestPlaceTag>());
}

// As a new stage brings its helpers, the place may still be growing into view from the last one.
TEST_F(BuildingHelperTest, OneWhoComesWhileItsPlaceGrowsIsOfItsFullSize) {
  deals = {{kStoneBrick, 5, 8}, {kGlass, 5, 8}};
  // One start is below full size and one above it. A helper that kept its world scale when
  // attached at 0.3 would end more than three times too large once the place reached 1.
  for (const float seed : {0.3F, 1.5F}) {
    SCOPED_TRACE(seed);
    Begin();
    StandAt(ObjectNamed("HelperPlace").Position() - engine::Vec3(0, 0, 2.5F));
    Require(1, {{kGlass, 20}, {kStoneBrick, 6}});
    engine::TweenScaleFrom(ObjectNamed("HelperPlace"), engine::Vec3(seed), engine::kOne, 0.5F);
    // Three frames leave the half-second tween still running when the stage changes.
    Step(3);
    CompleteStage();
    RunFor(1);
    ASSERT_EQ(Carriers(kHelper).size(), 2);
    for (const ecs::Entity helper : Carriers(kHelper)) {
      EXPECT_THAT(frame::ObjectOf(helper).Scale(), support::IsNear(engine::kOne, 0.01F));
      const engine::SceneObject& bubble = *frame::ObjectOf(helper).FindDescendant("Hire");
      EXPECT_TRUE(bubble.IsActive());
      // Dividing by the canvas's scale factor makes the check independent of the screen size.
      EXPECT_NEAR(bubble.Scale().x / engine::Canvas::RootOf(bubble)->ScaleFactor(), 1, 0.01F);
    }
  }
}

}  // namespace
