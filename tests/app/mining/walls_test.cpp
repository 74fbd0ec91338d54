/*
 * Digs two sand walls, one on each side of the player, and checks how they lose clusters, drop
 * resources and grow back. One test digs by walking into the walls, while the others deal damage
 * directly through Hit. The walls stand mirrored about the origin and are dug in opposite
 * directions, so a single set of checks can serve both.
 */
#include "app/mining/mining_test.h"
#include "game/mining/fragments.h"
#include "game/mining/respawn.h"

namespace {

using engine::Vec3;

// A gallery with one wall on each side of the player.
class WallsTest : public support::MiningTest {
 protected:
  void SetUp() override {
    // The side boxes are 1 thick and centred 1.9 away, which leaves a passage from z -1.4 to 1.4.
    PlayWith(R"(
- {name: Side, components: [BoxCollider: {size: [30, 2, 1]}], repeat: {at: [[0, 1, -1.9], [0, 1, 1.9]]}}
- {name: East, template: mines/SandWall, position: [6, 0, 0]}
- name: West
  template: mines/SandWall
  position: [-6, 0, 0]
  overrides: {Fragments: {components: [BreakableResourceGroundComponent: {groundMiningDirection: RightToLeft}]}}
)");
    Player().Get<game::DepthMeter>().CurrentDepth = 1;
  }

  static game::BreakableResourceGroundComponent& Wall(std::string_view name) {
    return *EntityNamed(name).Get<game::BreakableResourceGround>().GroundComponent;
  }
};

TEST_F(WallsTest, AWallIsDugFromTheNearEndAndDropsItsWholeYieldBehindTheFace) {
  for (const auto& [name, key, side] : {std::tuple{"East", engine::Key::D, 1.0F}, {"West", engine::Key::A, -1.0F}}) {
    SCOPED_TRACE(name);
    Stand({0, 0, 0});
    // Units from the first wall may still lie about or be carried when the second is dug, so only
    // the increase is compared.
    const int before = UnitsOnGround() + Carried();
    SetKey(key, true);
    for (int frame = 0; frame < 3000 && Wall(name).GetFirstNonEmptyCluster() != nullptr; ++frame) {
      // Multiplying x by the side turns west into positive distance, so for both walls a smaller
      // number means nearer to the start.
      const float face = Wall(name).GetFirstNonEmptyCluster()->CenterPosition.x * side;
      ASSERT_LT(PlayerPosition().x * side, face - 0.5F);
      for (auto [storage, view] : ecs::Filter<game::OnGroundResourceStorageTag, frame::EngineView>(World())) {
        ASSERT_LT(view.Transform->Position().x * side, face - 0.4F);
      }
      Step();
    }
    ASSERT_TRUE(EntityNamed(name).Has<game::DeadTag>());
    // He picks up units while digging, so the ground alone would show too few.
    EXPECT_EQ(UnitsOnGround() + Carried() - before,
              EntityNamed(name).Get<game::MinableResource>().TotalResourceUnitsCountToSpawn);

    RunFor(0.4);
    EXPECT_GT(PlayerPosition().x * side, 8.8F) << "the way is clear";
    SetKey(key, false);
  }
}

TEST_F(WallsTest, AClusterFallsWhenItsShareOfTheHealthIsUsedUp) {
  game::BreakableResourceGroundComponent& wall = Wall("East");
  const int clusters = wall.numberOfClusters;
  // The division drops any remainder, so the share is a whole number of health points.
  const int share = HealthOf("East") / clusters;

  for (int hit = 0; hit < share - 1; ++hit) Hit("East", 1);
  EXPECT_EQ(wall.GetAliveClustersCount(), clusters);
  EXPECT_LT(wall.GetFirstNonEmptyCluster()->AliveCount(), wall.GetFirstNonEmptyCluster()->StartSize);

  // This brings the damage to exactly twice the share: with a share of 10, it is 9 and then 9 + 11
  // = 20. One hit thus takes the wall past two clusters.
  Hit("East", 1 + share);
  EXPECT_EQ(wall.GetAliveClustersCount(), clusters - 2);
  EXPECT_LT(wall.GetFirstNonEmptyCluster()->AliveCount(), wall.GetFirstNonEmptyCluster()->StartSize)
      << "and a bite of the next";
}

TEST_F(WallsTest, FragmentsGrowBackInTheirPlacesEvenFromMidFlight) {
  const auto& fragments = Wall("West").Owner().Children();
  // The places are noted before any damage. The fragments are held by reference, so the checks
  // below look at the wall's present children.
  std::vector<Vec3> places;
  for (const auto& fragment : fragments) places.push_back(fragment->Position());
  const Vec3 obstacle = EntityNamed("West").Get<game::BreakableGroundObstacle>().Obstacle->Position();

  // With 0.3 the wall returns just after the look at 0.2 seconds, while the fragments are still on
  // their way; with 2.0 they have had time to come down.
  for (const float respawnAfter : {0.3F, 2.0F}) {
    EntityNamed("West").Get<game::MinableResourceRespawn>().RemainingTime = respawnAfter;
    Hit("West", HealthOf("West"));
    RunFor(0.2);
    EXPECT_LT(fragments[0]->Position().z, places[0].z - 0.2F);

    RunFor(respawnAfter + 1.5);
    for (size_t i = 0; i < places.size(); ++i) {
      ASSERT_TRUE(fragments[i]->IsActive());
      ASSERT_THAT(fragments[i]->Position(), support::IsNear(places[i], 0.001F));
      ASSERT_EQ(fragments[i]->LocalScale(), engine::kOne);
    }
    const auto& blocker = *EntityNamed("West").Get<game::BreakableGroundObstacle>().Obstacle;
    EXPECT_TRUE(blocker.IsActive());
    EXPECT_EQ(blocker.Position(), obstacle);
  }
}

}  // namespace
