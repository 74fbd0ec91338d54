/*
 * Sends an agent between a meadow and the galleries below it, which are joined by a ladder and
 * off-mesh links. The agent walks to a link and waits there; the test carries its object across as
 * the game would and warps it to the far end, after which it goes on by itself. A climb takes two
 * links, one on to the ladder and one off it.
 */
#include "engine/navigation/link.h"

#include "engine/core/random.h"
#include "navigation_fixture.h"

namespace {

using namespace engine;
using support::IsNear;

class LinkTest : public NavigationTest {
 protected:
  void SetUp() override {
    NavigationTest::SetUp();
    // The crate reaches from height -10 to 2 and so cuts through the meadow and the first two
    // galleries at once.
    Build("  - {name: Crate, position: [2, -4, 2], components: [BoxCollider: {size: [1, 12, 1]}]}");
    agent = SpawnAgent({5, 0, 5});
  }

  // Depth 0 is the meadow and each further floor lies one spacing lower.
  static Vec3 OnFloor(int depth) { return {-5, -kFloorSpacing * static_cast<float>(depth), 1.5F}; }

  // Changes the mesh on the meadow and in the galleries, right beside the ladder.
  void Rebake() {
    SceneObject& crate = *level->Find("Crate");
    crate.SetActive(!crate.IsActiveSelf());
    Bake();
  }

  // As the game does it: the agent is stopped while its object is carried over, and warped to the far end.
  void Cross(const std::function<void()>& eachFrame = [] {}) {
    // Copied before the first warp, because a warp takes the agent off its link.
    const LinkEnds link = agent->CurrentOffMeshLink();
    agent->Warp(link.Start);
    agent->SetStopped(true);
    for (int frame = 0; frame < 10; ++frame) {
      const Vec3 carried = Lerp(link.Start, link.End, static_cast<float>(frame) / 10);
      agent->Owner().SetPosition(carried);
      eachFrame();
      Step();
      // A stopped agent must leave its object where it was put, even in mid-air away from the
      // mesh.
      ASSERT_EQ(At(*agent), carried);
    }
    agent->Warp(link.End);
    agent->SetStopped(false);
    eachFrame();
    Step();
    ASSERT_FALSE(agent->IsOnOffMeshLink());
  }

  bool WalkToLink() {
    return RunUntil([&] { return agent->IsOnOffMeshLink(); });
  }

  Ref<NavMeshAgent> agent;
};

TEST_F(LinkTest, AnAgentWaitsAtALinkIsMovedAcrossAndGoesOnDownAFlightToAnotherFloor) {
  agent->stoppingDistance = 1;
  agent->SetDestination(OnFloor(2));
  // The whole route counts: about 6.5 to the link, 5 on the lower floor and the climb between
  // them.
  EXPECT_NEAR(agent->RemainingDistance(), 21.3F, 0.5F);
  ASSERT_TRUE(WalkToLink());
  RunFor(2);
  // It stands right at the link despite a stopping distance of 1, which applies only at the
  // journey's end.
  EXPECT_THAT(At(*agent), IsNear(Vec3(0, 0, 0.8F), 0.01F));
  EXPECT_EQ(agent->Velocity(), kZero);
  EXPECT_THAT(agent->CurrentOffMeshLink().End, IsNear(Vec3(0, -1, -0.35F), 0.01F));

  Cross();
  RunFor(0.5);
  EXPECT_THAT(agent->Velocity(), IsNear(Vec3(0, -5, 0), 0.01F));
  ASSERT_TRUE(WalkToLink());
  EXPECT_THAT(agent->CurrentOffMeshLink().End, IsNear(Vec3(0, -8, 0.8F), 0.01F)) << "it passes the first floor";

  Cross();
  WalkTo(*agent, OnFloor(2));
  EXPECT_NEAR(glm::distance(At(*agent), OnFloor(2)), 1, 0.01F);
}

TEST_F(LinkTest, AWaitingAgentStaysOnItsLinkUntilAWarpLetsItClimbOn) {
  agent->SetDestination(OnFloor(1));
  ASSERT_TRUE(WalkToLink());
  Cross();
  ASSERT_TRUE(WalkToLink());

  agent->SetDestination(OnFloor(3));
  Rebake();
  RunFor(1);
  ASSERT_TRUE(agent->IsOnOffMeshLink());
  // Neither the new destination nor the rebake moves the agent off the link it waits on, so the
  // link still leads to the first floor down, at -4.
  EXPECT_NEAR(agent->CurrentOffMeshLink().End.y, -4, 0.01F);

  // A warp to the same place is enough to release it, and the way is then planned to the third
  // floor, at -12.
  agent->Warp(At(*agent));
  ASSERT_TRUE(WalkToLink());
  EXPECT_NEAR(agent->CurrentOffMeshLink().End.y, -12, 0.01F);
}

TEST_F(LinkTest, AClosedFloorLeadsToTheNearestOpenOneAndNotOntoTheLadder) {
  level->Find("Link3")->SetActive(false);
  agent->SetDestination({0, -12, 0.5F});
  for (int link = 0; link < 2; ++link) {
    ASSERT_TRUE(WalkToLink());
    Cross();
  }
  // Two links bring it to the second floor, the deepest one still open, and there it has to stay.
  EXPECT_FALSE(WalkToLink());
  EXPECT_NEAR(At(*agent).y, -8, 1e-4F);
}

TEST_F(LinkTest, ClimbsEndOnTheRightFloorThroughChangesOfMindAndRebakes) {
  for (int climb = 0; climb < 60; ++climb) {
    framesPerSecond = climb % 2 == 0 ? 20 : 60;
    int depth = Rng().Range(0, 4);
    int changes = 3;
    const auto meddle = [&] {
      // The counter goes down only when a change is drawn, so a climb has at most three and the
      // destination settles in the end.
      if (Rng().Range(0, 40) == 0 && changes-- > 0) depth = Rng().Range(0, 4);
      if (Rng().Range(0, 60) == 0) Rebake();
      agent->SetDestination(OnFloor(depth));
    };
    int crossed = 0;
    for (int frame = 0; frame < 3000 && glm::distance(At(*agent), OnFloor(depth)) > 0.01F; ++frame) {
      meddle();
      Step();
      if (!agent->IsOnOffMeshLink()) continue;
      // The meddling goes on while the agent is carried, so a new floor or mesh can also come
      // between the two ends of a link.
      Cross(meddle);
      ++crossed;
    }
    ASSERT_THAT(At(*agent), IsNear(OnFloor(depth), 0.01F));
    // Ending on the floor where it began is fine too, as that takes no links or full pairs of
    // them.
    ASSERT_EQ(crossed % 2, 0) << "one link on to the ladder and one off it";
  }
}

}  // namespace
