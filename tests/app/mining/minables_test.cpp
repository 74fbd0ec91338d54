/*
 * Plays the whole round of a tree or rock: the player aims at it by himself when it is near and in
 * front, strikes it down, gathers what drops, and it grows back later. Tests place trees in a
 * field, then either let the player work or use Hit to take health off directly, which keeps the
 * dropping of units apart from aiming and timing. Most waits sit just before or just after a
 * configured duration, so changing a duration means changing them too.
 */
#include "app/mining/mining_test.h"
#include "engine/content/check.h"
#include "engine/device/haptics.h"
#include "frame/level_entities.h"
#include "game/mining/attack.h"
#include "mechanic/resources/unit.h"

namespace {

using engine::Vec3;
using testing::Contains;
using testing::HasSubstr;

class MinablesTest : public support::MiningTest {
 protected:
  // Three blows of the player's and three logs, whatever the game's own trees are tuned to.
  static std::string Tree(std::string_view name, Vec3 at, int depth = 0) {
    // Doubled braces come out as single ones. Each result is a complete list entry ending in a
    // newline, so several trees can be joined with +.
    return fmt::format(
        "- {{name: {}, template: nature/Tree, position: [{}, {}, {}], components: [HealthComponent: {{maxHealth: 30}}, "
        "MinableResourceComponent: {{totalResourceUnitsCountToSpawn: 3}}, ResourceDepthComponent: {{resourceDepth: "
        "{}}}, "
        "MinableResourceRespawnComponent: {{respawnDuration: 4}}]}}\n",
        name, at.x, at.y, at.z, depth);
  }

  static bool Shows(std::string_view owner, std::string_view part) {
    return ObjectNamed(owner).FindDescendant(part)->IsActive();
  }
  static bool IsDead(std::string_view name) { return EntityNamed(name).Has<game::DeadTag>(); }
};

TEST_F(MinablesTest, ATreeIsFelledAndItsLogsEndUpOnThePlayersBackAtAnyFrameRate) {
  for (const int fps : {20, 60, 144}) {
    SCOPED_TRACE(fps);
    // Set before play starts, so that the whole pass runs at this rate.
    framesPerSecond = fps;
    PlayWith(Tree("Ash", {0, 0, 1.2F}));
    // The gain is measured from here, so a pass does not depend on the player starting with an
    // empty back.
    const int before = Carried();
    EXPECT_TRUE(Shows("Player", "Hatchet"));

    ASSERT_TRUE(RunUntil([] { return IsDead("Ash"); }, 2));
    RunFor(1.5);
    EXPECT_TRUE(Shows("Ash", "Stump"));
    EXPECT_FALSE(Shows("Ash", "Trunk"));
    EXPECT_FALSE(Shows("Player", "Hatchet"));
    EXPECT_EQ(Carried(), before + 3);
    EXPECT_EQ(UnitsOnGround(), 0);
    // Each unit in the world is on the back: none was left over or made twice.
    EXPECT_EQ(Count<mechanic::ResourceUnit>(), Carried());
    for (auto [entity, unit] : ecs::Filter<mechanic::ResourceUnit>(World())) {
      EXPECT_TRUE(unit.Transform->IsWithin(*ObjectNamed("Player").FindDescendant("Back")));
    }
  }
}

TEST_F(MinablesTest, ThePlayerFeelsEachBlowAndEachLogThatArrives) {
  PlayWith(Tree("Ash", {0, 0, 1.2F}));
  RunFor(4);
  // Times(3) is exact, so a fourth pulse fails as well as a missing one.
  EXPECT_THAT(engine::Haptics().Played(), Contains(engine::HapticPreset::LightImpact).Times(3));
  EXPECT_THAT(engine::Haptics().Played(), Contains(engine::HapticPreset::RigidImpact).Times(3));
}

TEST_F(MinablesTest, TheNearestInTheConeIsTakenAndKeptWithinAWiderOne) {
  PlayWith(Tree("Near", {10, 0, 1.2F}) + Tree("Far", {11, 0, 1.6F}) + Tree("Lone", {-10, 0, 2}) +
           Tree("Below", {0, 0, 1}, 1));
  struct Case {
    Vec3 Position;
    float Heading;
    const char* Target;
    const char* Why;
  };
  // The cases run in this order and build on each other, because a target already held is kept
  // under wider limits than a new one is found.
  for (const auto& [position, heading, target, why] : {
           // The tree stands just 1 in front, so its depth alone rules it out.
           Case{{0, 0, 0}, 0, "", "it is on another floor"},
           Case{{10, 0, 0}, 0, "Near", "both are in the cone"},
           Case{{10, 0, 0}, 85, "Far", "the one is lost and the other found in the same frame"},
           Case{{-10, 0, -0.05F}, 0, "", "just out of range"},
           Case{{-10, 0, 0.05F}, 61, "", "just outside the cone"},
           Case{{-10, 0, 0.05F}, 59, "Lone", "just inside both"},
           Case{{-10, 0, -0.45F}, 79, "Lone", "kept within the wider cone"},
           Case{{-10, 0, -0.45F}, 81, "", "outside the wider cone"},
       }) {
    Stand(position, heading);
    EXPECT_EQ(Target(), target) << why;
    EXPECT_EQ(Shows("Player", "Hatchet"), !Target().empty()) << why;
  }

  Stand({10, 0, 0});
  // Get is called for its effect of adding the component. Near would otherwise be the target here,
  // as in the second case.
  Player().Get<game::OnStairs>();
  Step();
  EXPECT_EQ(Target(), "");
}

TEST_F(MinablesTest, TurningAwayCancelsTheSwingAndTheNextTargetIsNotWaitedFor) {
  PlayWith(Tree("Ash", {0, 0, 1.2F}) + "- {name: Flint, template: nature/Rock, position: [0, 0, -1.6]}");
  // The rock's health is not set by the test, so it is read before any blow.
  const int whole = HealthOf("Flint");
  // Short enough that the first swing has not yet hit the tree.
  RunFor(0.2);
  Stand({0, 0, 0}, 180);
  EXPECT_TRUE(Shows("Player", "Pickaxe"));
  EXPECT_FALSE(Shows("Player", "Hatchet"));

  RunFor(0.45);
  EXPECT_EQ(HealthOf("Ash"), 30);
  // Exactly one blow within 0.45 s: the swing at the tree leaves no waiting time behind.
  EXPECT_EQ(HealthOf("Flint"), whole - Player().Get<game::MinerStats>().AttackDamage);
}

TEST_F(MinablesTest, TheSpeedUpgradeShortensTheWorkAndLosesNoBlow) {
  PlayWith(Tree("Ash", {10, 0, 1.2F}));
  constexpr int kUpgrade = mechanic::UpgradesData::PlayerInteractionSpeedUpgradeId;
  mechanic::UpgradesData::SetCurrentLevel(kUpgrade, mechanic::UpgradesData::GetMaxLevel(kUpgrade), World());
  const float cooldown = game::StartAttack::GetAttackCooldownWithUpgrades(Player().Get<game::MinerStats>());
  // Confirms that the upgrade took effect, without which the limit below would prove little.
  ASSERT_LT(cooldown, 0.5F);

  Stand({10, 0, 0});
  // Three blows take three cooldowns; the margin of 0.05 s is meant for frame steps and leaves no
  // time to make up for a lost blow.
  EXPECT_TRUE(RunUntil([] { return IsDead("Ash"); }, 3 * cooldown + 0.05));
}

TEST_F(MinablesTest, UnitsDropAsHealthIsLostAndLieOnTheFloorWithinTheirRange) {
  PlayWith(Tree("Ash", {10, 0, 10}));
  // Health goes 30, 29, 20, 19, 0 and each started ten of lost health drops one unit: 1 lost gives
  // 1, 10 still 1, 11 gives 2. The last hit far exceeds what is left and still brings the total to
  // just 3.
  for (const auto& [damage, lying] : {std::pair{1, 1}, {9, 1}, {1, 2}, {100, 3}}) {
    Hit("Ash", damage);
    EXPECT_EQ(UnitsOnGround(), lying) << "at health " << HealthOf("Ash");
  }
  RunFor(1);
  ASSERT_EQ(Count<mechanic::ResourceUnit>(), 3);
  for (auto [entity, unit] : ecs::Filter<mechanic::ResourceUnit>(World())) {
    EXPECT_NEAR(unit.Transform->Position().y, 0, 0.001F);
    // Accepts distances from about 1 to 1.5 from the trunk.
    EXPECT_NEAR(glm::distance(unit.Transform->Position(), Vec3(10, 0, 10)), 1.25F, 0.251F);
  }

  shell::StateFactory::CreateState<shell::RestartRoundState>(World());
  ASSERT_TRUE(RunUntil([] { return Count<frame::LevelSpawnedSignal>() > 0; }));
  EXPECT_EQ(UnitsOnGround(), 0);
}

TEST_F(MinablesTest, AMinerTakesWhatFitsAfterAFirstDelayAndNothingWhileResting) {
  PlayWith(Tree("Ash", {10, 0, 10}));
  // Leaves room for two of the three logs.
  Give(Player(), 2, kCapacity - 2);
  Player().Get<game::MinerStats>().FirstGatherCooldown = 0.5F;
  Hit("Ash", 30);
  RunFor(1);

  Stand({10, 0, 10});
  RunFor(0.4);
  EXPECT_EQ(UnitsOnGround(), 3);
  // Rest begins before the first delay of 0.5 s is over. The next 0.5 s would carry the player
  // past it, so the untouched logs are due to resting.
  Player().Get<mechanic::IsRestingTag>();
  RunFor(0.5);
  EXPECT_EQ(UnitsOnGround(), 3);

  Player().Remove<mechanic::IsRestingTag>();
  RunFor(1);
  EXPECT_EQ(UnitsOnGround(), 1);
  EXPECT_EQ(Carried(), kCapacity);
}

TEST_F(MinablesTest, AStumpCanBeWalkedOnAndGrowsBackOnlyOnceItIsClear) {
  // Elm gets the same blows but nobody stands on it, so it shows when Ash would have grown back.
  PlayWith(Tree("Ash", {10, 0, 10}) + Tree("Elm", {-10, 0, 10}));
  Hit("Ash", 30);
  Hit("Elm", 30);
  Stand({10, 0, 10});
  EXPECT_THAT(PlayerPosition(), support::IsNear(Vec3(10, 0, 10), 0.01F));

  // Just short of the 4 s for growing back; the next wait goes past it.
  RunFor(3.8);
  EXPECT_TRUE(IsDead("Elm"));
  RunFor(1.2);
  EXPECT_FALSE(IsDead("Elm"));
  EXPECT_TRUE(IsDead("Ash"));
  EXPECT_TRUE(Shows("Ash", "Stump"));

  Stand({0, 0, 0});
  // One second is enough, so the time spent waiting under the player counts and the 4 s do not
  // start again.
  RunFor(1);
  EXPECT_EQ(HealthOf("Ash"), 30);
  EXPECT_EQ(EntityNamed("Ash").Get<game::MinableResource>().RemainingResourceUnitsCountToSpawn, 3);
  EXPECT_TRUE(Shows("Ash", "Standing"));
  // Full size shows that the growing has finished.
  EXPECT_EQ(EntityNamed("Ash").Get<game::Visual>().VisualTransform->LocalScale(), engine::kOne);
  Stand({10, 0, 10});
  // The same spot was walkable as a stump; the grown tree pushes the player out.
  EXPECT_GT(glm::distance(PlayerPosition(), Vec3(10, 0, 10)), 0.5F);
}

TEST_F(MinablesTest, TheContentCheckFindsDropsThatWouldBeLostOrBuried) {
  // Units land 1 to 1.5 from a trunk. The shed reaches from x -8 to -6, so drops from the tree at
  // -5 can end up inside it, and those from the tree at 14 can miss the floor.
  UseField(Tree("AtTheEdge", {14, 0, 0}) + Tree("ByTheShed", {-5, 0, 0}) +
           "- {name: Shed, position: [-7, 1, 0], components: [BoxCollider: {size: 2}]}");
  Restart();
  const auto faults = engine::ContentCheck::Run();
  EXPECT_THAT(faults, Contains(HasSubstr("finds no floor")));
  EXPECT_THAT(faults, Contains(HasSubstr("lands inside scenery")));
}

}  // namespace
