/*
 * Walks agents over a navigation mesh built from short level descriptions and checks where they
 * end, how far they went and how fast. Build makes the level and SpawnAgent puts an agent on it;
 * WalkTo then runs the engine until the journey is over and gives the distance covered, while Move
 * and Warp shift the agent at once, without a step. Obstacles act on a mesh that is already there,
 * whereas moved colliders need a Bake to count. Expected positions mostly follow from half a unit
 * of clearance between the agent's centre and whatever blocks it.
 */
#include "engine/navigation/agent.h"

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "engine/navigation/obstacle.h"
#include "engine/physics/rigidbody.h"
#include "navigation_fixture.h"

namespace {

using namespace engine;
using support::IsNear;

// A grid of 9 by 5 trees, from x -12 to 11.2 and z 4 to 15.2, and behind it 6 by 3 fences up to z
// 27, before the scatter shifts or turns them. The seeds are fixed, so the forest is the same in
// every run.
constexpr const char* kForest = R"(
  - name: Tree
    position: [-12, 0, 4]
    components: [NavMeshObstacle: {shape: Cylinder, size: [0.9, 2, 0.9], center: [0, 1, 0]}]
    repeat: {count: [9, 1, 5], step: [2.9, 0, 2.8], scatter: {seed: 1, position: [1, 0, 1]}}
  - name: Fence
    position: [-11, 0, 19]
    components: [BoxCollider: {size: [3, 1, 0.2], center: [0, 0.5, 0]}]
    repeat: {count: [6, 1, 3], step: [4.5, 0, 4], scatter: {seed: 1, turn: 180}}
)";

TEST_F(NavigationTest, AnAgentWalksRoundAnObstacleAndThroughItsPlaceOnceItIsOffOrMoved) {
  Build("  - {name: Rock, position: [0, 0, 15], components: [NavMeshObstacle: {size: [2, 2, 6]}]}");
  auto& rock = level->Find("Rock")->RequireComponent<NavMeshObstacle>();
  NavMeshAgent& agent = SpawnAgent({-5, 0, 15});

  // The straight way is 10. The rock covers x -1 to 1 and z 12 to 18, so with the clearance the
  // path turns at (-1.5, 18.5) and (1.5, 18.5): 4.95 + 3 + 4.95 = 12.9.
  EXPECT_NEAR(WalkTo(agent, {5, 0, 15}), 12.9F, 0.6F);
  EXPECT_THAT(At(agent), IsNear(Vec3(5, 0, 15), 0.01F));
  rock.SetEnabled(false);
  EXPECT_NEAR(WalkTo(agent, {-5, 0, 15}), 10, 0.02F);
  rock.SetEnabled(true);
  EXPECT_GT(WalkTo(agent, {5, 0, 15}), 12);

  // The rock now covers x 4.3 to 6.3, with the agent inside at 5. The nearest free place is 4.3 -
  // 0.5 = 3.8, from where the way back to -5 is 8.8.
  rock.Owner().SetPosition({5.3F, 0, 15});
  Step();
  EXPECT_NEAR(At(agent).x, 3.8F, 0.25F) << "it is put out of the obstacle's way";
  EXPECT_NEAR(WalkTo(agent, {-5, 0, 15}), 8.8F, 0.3F);
}

TEST_F(NavigationTest, AnAgentSpeedsUpBrakesAndRestsAtItsStoppingDistance) {
  Build();
  // The same numbers must come out at each frame rate, so they may not depend on the length of a
  // step.
  for (const int rate : {10, 60, 240}) {
    SCOPED_TRACE(rate);
    framesPerSecond = rate;
    NavMeshAgent& agent = SpawnAgent({-10, 0, 10});
    agent.acceleration = 5;
    agent.stoppingDistance = 1.5F;
    agent.SetDestination({10, 0, 10});
    EXPECT_NEAR(agent.RemainingDistance(), 20, 0.01F);
    RunFor(0.5);
    // Half a second at an acceleration of 5 gives 2.5. After a full second more it would be 7.5,
    // but the agent's top speed of 5 holds it back.
    EXPECT_NEAR(agent.Velocity().x, 2.5F, 0.3F);
    RunFor(1);
    EXPECT_THAT(agent.Velocity(), IsNear(Vec3(5, 0, 0), 0.01F));
    EXPECT_THAT(agent.Owner().Forward(), IsNear(kRight, 0.01F));

    WalkTo(agent, {10, 0, 10});
    EXPECT_NEAR(agent.RemainingDistance(), 1.5F, 0.01F);
    agent.stoppingDistance = 0;
    // The agent rested 1.5 short of its goal, and that is all that is left to walk once it may go
    // right up to it.
    EXPECT_NEAR(WalkTo(agent, {10, 0, 10}), 1.5F, 0.01F);
    agent.Owner().Destroy();
  }
}

TEST_F(NavigationTest, StoppingKeepsTheJourneyWhileResettingAndDisablingEndIt) {
  Build();
  NavMeshAgent& agent = SpawnAgent({-10, 0, 10});
  agent.updateRotation = false;
  // Tells whether the agent moves by itself, by comparing its place before and after a fifth of a
  // second.
  const auto walks = [&] {
    const Vec3 from = At(agent);
    RunFor(0.2);
    return At(agent) != from;
  };

  agent.SetDestination({10, 0, 10});
  EXPECT_TRUE(walks());
  agent.SetStopped(true);
  EXPECT_FALSE(walks());
  // No new destination is given here, so going on proves that the stop kept the old one.
  agent.SetStopped(false);
  EXPECT_TRUE(walks());
  agent.ResetPath();
  EXPECT_FALSE(walks());

  agent.SetDestination({10, 0, 10});
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.IsOnNavMesh());
  // Moved while disabled, the agent is put on the mesh again when it is enabled: the height of 0.5
  // drops to 0, and the destination from before is gone.
  agent.Owner().SetPosition({3, 0.5F, 3});
  agent.SetEnabled(true);
  EXPECT_THAT(At(agent), IsNear(Vec3(3, 0, 3), 1e-4F));
  EXPECT_FALSE(walks());
  EXPECT_EQ(agent.Owner().Rotation(), kIdentity);
}

TEST_F(NavigationTest, AnUnreachableDestinationLeadsToTheNearestReachablePoint) {
  Build(R"(
  - {name: Tree, position: [0, 0, 10], components: [NavMeshObstacle: {shape: Cylinder, size: 1}]}
  - {name: Fence, position: [0, 0, 20], components: [BoxCollider: {size: [40, 2, 0.2]}]}
)");
  // With this link off, nothing leads down from the meadow. The last case asks for a point eight
  // units below and must end straight above it.
  level->Find("TopLink")->SetActive(false);
  struct Case {
    Vec3 From;
    Vec3 Destination;
    Vec3 End;
  };
  for (const auto& [from, destination, end] :
       {Case{{5, 0, 10}, {0, 0, 10}, {1, 0, 10}}, Case{{-5, 0, 10}, {0, 0, 10}, {-1, 0, 10}},
        Case{{5, 0, 10}, {5, 0, 25}, {5, 0, 19.4F}}, Case{{5, 0, 10}, {90, 0, 10}, {14.6F, 0, 10}},
        Case{{5, 0, 10}, {5, -8, 2}, {5, 0, 2}}}) {
    NavMeshAgent& agent = SpawnAgent(from);
    WalkTo(agent, destination);
    EXPECT_THAT(At(agent), IsNear(end, 0.45F));
    // The distance is measured to the point that can be reached, so it comes to zero even where
    // the destination was never attained.
    EXPECT_LT(agent.RemainingDistance(), 0.01F);
    agent.Owner().Destroy();
  }
}

TEST_F(NavigationTest, FeetAreAtTheFloorsTrueHeightAndNeverOnOrInsideScenery) {
  Build(R"(
  - {name: House, position: [8, 1.5, 20], components: [BoxCollider: {size: [6, 3, 6]}]}
  - {name: Pallet, position: [-8, 0.1, 20], components: [BoxCollider: {size: [4, 0.2, 4]}]}
  - {name: Zone, position: [0, 0, 20], components: [BoxCollider: {size: 3, isTrigger: true}]}
  - {name: Paving, position: [0, 0, 5], components: [BoxCollider: {layer: Floor, size: [4, 0.06, 4]}]}
  - {name: Ramp, position: [-8, 0, 8], rotation: [-20, 0, 0], components: [BoxCollider: {layer: Floor, size: [3, 0, 10]}]}
)");
  // Inside the house, and on top of the low pallet, the agent is put beside the scenery on the
  // ground, not lifted on to it.
  for (const Vec3 inScenery : {Vec3(8, 0, 20), Vec3(10, 2, 20), Vec3(-8, 0.2F, 20)}) {
    const Vec3 feet = At(SpawnAgent(inScenery));
    EXPECT_EQ(feet.y, 0);
    EXPECT_GT(glm::length(Flat(feet - inScenery)), 1.2F);
  }
  // A trigger does not block, so the agent stays in the middle of the zone.
  EXPECT_THAT(At(SpawnAgent({0, 0.3F, 20})), IsNear(Vec3(0, 0, 20), 1e-4F));

  NavMeshAgent& agent = SpawnAgent({3, 0, 3});
  WalkTo(agent, {0, 0, 5});
  // The paving is on the Floor layer and may be walked on. It is 0.06 thick and centred at height
  // 0, so its top is at 0.03.
  EXPECT_NEAR(At(agent).y, 0.03F, 1e-4F);
  WalkTo(agent, {-8, 1.4F, 12});
  // The ramp's centre is at z 8 and height 0, so four units further on the surface is at 4 *
  // tan(20) = 1.46.
  EXPECT_THAT(At(agent), IsNear(Vec3(-8, 4 * std::tan(glm::radians(20.0F)), 12), 0.01F));
}

TEST_F(NavigationTest, DirectMovesSlideAlongTheEdgeAndGiveTheBodyItsVelocity) {
  Build();
  NavMeshAgent& agent = SpawnAgent({0, 0, 2});
  const Rigidbody& body = agent.Owner().AddComponent<Rigidbody>([](Rigidbody& added) { added.SetKinematic(true); });
  const auto push = [&](Vec3 velocity) {
    for (int frame = 0; frame < 60; ++frame) {
      agent.Move(velocity / 60.0F);
      Step();
    }
  };

  // One second of pushing would lead from z 2 to z -2, beyond the edge. Only the part along the
  // edge is left, and both velocities show the movement made, not the one asked for.
  push({8, 0, -4});
  EXPECT_THAT(At(agent), IsNear(Vec3(8, 0, 0.4F), 0.25F));
  EXPECT_THAT(body.Velocity(), IsNear(Vec3(8, 0, 0), 0.01F));
  EXPECT_THAT(agent.Velocity(), IsNear(Vec3(8, 0, 0), 0.01F));
  push({0, 0, -4});
  EXPECT_EQ(body.Velocity(), kZero);
}

TEST_F(NavigationTest, DirectMovesNeverCatchOnTheSeamsBetweenTiles) {
  Build();
  NavMeshAgent& agent = SpawnAgent(kZero);
  const float tile = level->RequireComponent<NavMeshSurface>().settings.TileSize();
  for (const float x : {-tile, 0.0F, tile}) {
    for (int degrees = 0; degrees < 360; degrees += 45) {
      const Vec3 corner{x, 0, 2 * tile};
      // Rounding turns the 0.7071 of a diagonal into 1, so the steps run exactly along the seams
      // or through the corners of tiles, where a search for the neighbouring tile is most likely
      // to fail.
      const Vec3 step = glm::round(AngleAxis(static_cast<float>(degrees), kUp) * kForward) * 0.07F;
      agent.Warp(corner);
      for (int frame = 0; frame < 100; ++frame) agent.Move(step);
      EXPECT_THAT(At(agent), IsNear(corner + step * 100.0F, 0.01F));
    }
  }
}

TEST_F(NavigationTest, ARebakeUnderAWalkingAgentDoesNotStrandIt) {
  // The agent exists before there is a mesh, so at first it has nothing to stand on.
  NavMeshAgent& agent = SpawnAgent({-10, 0, 10});
  agent.SetDestination({10, 0, 10});
  Step();
  EXPECT_FALSE(agent.IsOnNavMesh());
  Build("  - {name: Shed, active: false, components: [BoxCollider: {size: 3}]}");
  SceneObject& shed = *level->Find("Shed");

  // First the shed appears three units ahead of the agent, then right on top of it. The second
  // time the agent has to be moved out: half the shed's width and the clearance make 2.
  for (const float ahead : {3.0F, 0.0F}) {
    RunFor(1);
    shed.SetPosition(At(agent) + kRight * ahead);
    shed.SetActive(true);
    Bake();
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_GT(glm::distance(At(agent), shed.Position()), 1.7F);
  }
  WalkTo(agent, {10, 0, 10});
  EXPECT_THAT(At(agent), IsNear(Vec3(10, 0, 10), 0.01F));

  level->Destroy();
  Step(2);
  EXPECT_FALSE(agent.IsOnNavMesh());
}

TEST_F(NavigationTest, AgentsGiveWayWithoutMovingThoseThatStand) {
  Build();
  NavMeshAgent& east = SpawnAgent({-6, 0, 10});
  NavMeshAgent& west = SpawnAgent({6, 0, 10});
  const NavMeshAgent& idle = SpawnAgent({3, 0, 10});
  east.SetDestination({6, 0, 10});
  west.SetDestination({-6, 0, 10});
  // No more than any distance that counts at the start, where the nearest pair of walkers is 12
  // apart; the loop only ever lowers it.
  float closest = 9;
  for (int frame = 0; frame < 240; ++frame) {
    Step();
    closest = std::min({closest, glm::distance(At(east), At(west)), glm::distance(At(east), At(idle)),
                        glm::distance(At(west), At(idle))});
  }
  EXPECT_GT(closest, 0.6F);
  // Compared exactly, because an agent without a destination may not be nudged at all, even though
  // both others have to get past it.
  EXPECT_EQ(At(idle), Vec3(3, 0, 10));
  EXPECT_THAT(At(east), IsNear(Vec3(6, 0, 10), 0.01F));
  EXPECT_THAT(At(west), IsNear(Vec3(-6, 0, 10), 0.01F));
}

TEST_F(NavigationTest, ACrowdInAChangingForestAlwaysArrivesAndRepeatsExactly) {
  const auto run = [&](int rate) {
    // A restart also resets the random source, so each run draws the same places and picks the
    // same trees.
    Restart();
    framesPerSecond = rate;
    Build(kForest);
    const std::vector<NavMeshObstacle*> trees = level->GetComponentsInChildren<NavMeshObstacle>();
    // Some of these points lie beyond the mesh, whose edge is near x 14.6, or inside a tree. The
    // agents then have to settle for the nearest point.
    const auto anywhere = [] { return Vec3(Rng().Range(-16.0F, 16.0F), 0, Rng().Range(2.0F, 31.0F)); };
    std::vector<NavMeshAgent*> crowd(20);
    for (NavMeshAgent*& agent : crowd) agent = &SpawnAgent(anywhere());

    std::vector<Vec3> stops;
    for (int round = 0; round < 12; ++round) {
      const Vec3 meeting = anywhere();
      // In every third round all twenty are sent to one spot, where they cannot all stand, and
      // each must still come to rest and count as arrived.
      for (NavMeshAgent* agent : crowd) agent->SetDestination(round % 3 == 0 ? meeting : anywhere());
      for (int change = 0; change < 6; ++change) {
        RunFor(0.3);
        NavMeshObstacle& tree = *trees[Rng().Range(0, static_cast<int>(trees.size()))];
        tree.SetEnabled(!tree.IsEnabled());
      }
      // The longest straight way is about 43 units, or some 9 seconds at full speed, which leaves
      // time for detours and for the crowd.
      RunFor(16);
      for (const NavMeshAgent* agent : crowd) {
        EXPECT_LT(agent->RemainingDistance(), 0.01F) << testing::PrintToString(At(*agent)) << " at " << rate;
        EXPECT_EQ(agent->Velocity(), kZero);
        stops.push_back(At(*agent));
      }
    }
    return stops;
  };
  run(10);
  run(20);
  run(240);
  EXPECT_EQ(run(60), run(60));
}

TEST_F(NavigationTest, AnAgentPushedAboutAtRandomIsNeverTrappedAndNeverInsideScenery) {
  Build(kForest);
  const std::vector<Collider*> colliders = level->GetComponentsInChildren<Collider>();
  NavMeshAgent& agent = SpawnAgent({0, 0, 2});
  for (int push = 0; push < 2000; ++push) {
    const Vec3 step = AngleAxis(Rng().Range(0.0F, 360.0F), kUp) * kForward * Rng().Range(0.02F, 0.5F);
    // Thirty moves in one direction press the agent hard against whatever is in its way before its
    // place is checked.
    for (int frame = 0; frame < 30; ++frame) agent.Move(step);
    for (const Collider* collider : colliders) {
      if (collider->layer != "Default") continue;
      const Vec3 local = glm::abs(collider->Owner().InverseTransformPoint(At(agent)));
      // In the collider's own space the box is centred and straight. What is left beyond its half
      // size, with negative parts set to zero, is the distance to its side: 0 means inside, and 2
      // against a half size of 1.5 gives 0.5.
      ASSERT_GT(glm::length(glm::max(Flat(local) - collider->WorldShape().HalfSize, 0.0F)), 0.15F);
    }
  }
  WalkTo(agent, {0, 0, 1});
  EXPECT_THAT(At(agent), IsNear(Vec3(0, 0, 1), 0.01F));
}

}  // namespace
