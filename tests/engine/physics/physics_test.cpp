/*
 * Checks collider bounds, rays, sweeps, triggers and rigid bodies around a flat floor whose top is
 * at y = 0. Each test places objects there, moves or launches them and compares the outcome with
 * distances worked out by hand. A ContactLog added to an object records the contacts that the
 * engine reports to it.
 */
#include "engine/physics/physics.h"

#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using support::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

class ContactLog final : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override { Entered.push_back(other.Owner().Name()); }
  void OnCollisionEnter(const Collision& collision) override { Collisions.push_back(collision); }

  std::vector<std::string> Entered;
  std::vector<Collision> Collisions;
};

class PhysicsTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SpawnGround();
  }

  void SpawnGround() {
    ground =
        Spawn("{name: Ground, components: [BoxCollider: {layer: Floor, size: [80, 1, 80], center: [0, -0.5, 0]}]}");
  }

  // The capsule's centre is half its height above the origin, so the object's position is that of
  // its feet. It is kinematic: the tests move it with SetPosition.
  Rigidbody& SpawnWalker() {
    return Spawn(R"(
name: Walker
components:
  - Rigidbody: {isKinematic: true}
  - CapsuleCollider: {radius: 0.3, height: 1.6, center: [0, 0.8, 0]}
)")
        .RequireComponent<Rigidbody>();
  }

  // Blocked by the Floor layer alone. The box sits on the object's origin, so while it is upright
  // its position is that of its underside.
  Rigidbody& SpawnFragment(Vec3 position) {
    SceneObject& fragment = Spawn(R"(
components:
  - Rigidbody: {isKinematic: true, mass: 2, blockedBy: [Floor]}
  - BoxCollider: {size: 0.4, center: [0, 0.2, 0]}
)");
    fragment.SetPosition(position);
    return fragment.RequireComponent<Rigidbody>();
  }

  Ref<SceneObject> ground;
};

TEST_F(PhysicsTest, BoundsFollowTheObjectAndItsParent) {
  struct Case {
    std::string Collider;
    Vec3 Size;
  };
  // The parent's turn swaps x and z: the box measures (1 * 1, 2 * 3, 3 * 2) = (1, 6, 6) and
  // becomes (6, 6, 1). A sphere takes the largest scale, so its radius is 3. A capsule takes the
  // larger of x and z for its radius, 0.5 * 2, and y for its height, 2 * 3.
  for (const auto& [collider, size] :
       {Case{"BoxCollider: {size: [1, 2, 3], center: [0, 0, 1]}", {6, 6, 1}},
        Case{"SphereCollider: {radius: 1, center: [0, 0, 1]}", {6, 6, 6}},
        Case{"CapsuleCollider: {radius: 0.5, height: 2, center: [0, 0, 1]}", {2, 6, 2}}}) {
    SCOPED_TRACE(collider);
    SceneObject& parent = Spawn("{rotation: 90, children: [{scale: [1, 3, 2], components: [" + collider + "]}]}");
    const Collider& shape = *parent.GetComponentInChildren<Collider>();
    EXPECT_THAT(shape.WorldBounds().Size(), IsNear(size, 1e-4F));
    parent.SetPosition({10, 0, 0});
    // The centre lies 1 * 2 along the child's z, which the parent turns to x: 10 + 2. No step runs
    // after the move, so the bounds must be up to date at once.
    EXPECT_THAT(shape.WorldBounds().Center(), IsNear(Vec3(12, 0, 0), 1e-4F));
  }
}

TEST_F(PhysicsTest, RaysFindTheirLayerAndPassThroughTriggers) {
  Spawn("{position: [30, 3, -20], components: [BoxCollider: {layer: Floor, isTrigger: true}]}");
  SceneObject& crate = Spawn("{position: [30, 1, -20], components: [BoxCollider: {}]}");
  const Ray down{{30, 5, -20}, -kUp};

  const auto onFloor = Raycast(down, 10, "Floor");
  ASSERT_TRUE(onFloor);
  EXPECT_EQ(&onFloor->Other->Owner(), ground.Get());
  EXPECT_THAT(onFloor->Point, IsNear(Vec3(30, 0, -20), 0.002F));
  // With no layer named, the crate is hit first: its top is at 1.5, and 5 - 1.5 = 3.5. The trigger
  // above it is passed although it is on Floor.
  EXPECT_NEAR(Raycast(down, 10).value().Distance, 3.5F, 0.002F);
  EXPECT_FALSE(Raycast(down, 4.9F, "Floor"));
  EXPECT_FALSE(Raycast(down, 10, "Water"));

  crate.SetLocalScale(Vec3(2));
  EXPECT_NEAR(Raycast(down, 10).value().Distance, 3, 0.002F);
  crate.SetActive(false);
  EXPECT_NEAR(Raycast(down, 10).value().Distance, 5, 0.002F);
}

TEST_F(PhysicsTest, AMeshColliderHasTheShapeOfItsModel) {
  WriteContent("models/Blocks", R"(
shapes:
  - {shape: box, size: [2, 2, 2], position: [-3, 1, 0], color: white}
  - {shape: box, size: [2, 2, 2], position: [3, 1, 0], color: white}
)");
  Spawn("{scale: [1, 2, 1], components: [MeshCollider: {model: Blocks}]}");
  EXPECT_NEAR(Raycast({{3, 9, 0}, -kUp}, 10).value().Point.y, 4, 0.002F);
  // A single box around both blocks would stop this ray; the gap between them must let it through
  // to the ground.
  EXPECT_NEAR(Raycast({{0, 9, 0}, -kUp}, 10).value().Point.y, 0, 0.002F);
  EXPECT_NEAR(SpawnWalker().SweepTest(kRight, 3).value().Distance, 1.7F, 0.05F);
}

TEST_F(PhysicsTest, ASweepIsStoppedByWallsAndNothingElse) {
  Spawn("{position: [41, -0.5, 0], components: [BoxCollider: {layer: Floor, size: [2, 1, 80]}]}");
  Spawn("{position: [0, 1, 1], components: [BoxCollider: {isTrigger: true}]}");
  SceneObject& wall = Spawn("{position: [0, 1, 3], components: [BoxCollider: {size: [8, 2, 1]}]}");
  Rigidbody& walker = SpawnWalker();

  EXPECT_FALSE(walker.SweepTest(kForward, 2.1F));
  EXPECT_FALSE(walker.SweepTest(kZero, 9));
  EXPECT_FALSE(walker.SweepTest(kRight, 41)) << "the seam between two floors";
  // The wall's near face is at z = 2.5 and the capsule's radius is 0.3, which leaves 2.2. The
  // direction has a length of 0.3, and that must not scale the distance.
  const auto hit = walker.SweepTest(kForward * 0.3F, 2.3F);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->Other->Owner(), &wall);
  EXPECT_NEAR(hit->Distance, 2.2F, 0.01F);

  // At 2.2 the capsule touches the wall, at 2.3 it is 0.1 inside. Going further in is blocked, but
  // backing off and sliding along must stay possible, or a walker would stick to walls.
  for (const float z : {2.2F, 2.3F}) {
    SCOPED_TRACE("touching the wall, or a little inside it");
    walker.Owner().SetPosition({0, 0, z});
    EXPECT_TRUE(walker.SweepTest(kForward, 0.2F));
    EXPECT_FALSE(walker.SweepTest(-kForward, 0.2F));
    EXPECT_FALSE(walker.SweepTest(kRight, 0.2F));
  }
}

TEST_F(PhysicsTest, ATriggerTellsBothSidesOnceForEachEntry) {
  SceneObject& zone =
      Spawn("{name: Zone, position: [5, 0, 5], components: [SphereCollider: {radius: 2, isTrigger: true}]}");
  SceneObject& walker = SpawnWalker().Owner();
  const ContactLog& zoneLog = zone.AddComponent<ContactLog>();
  const ContactLog& walkerLog = walker.AddComponent<ContactLog>();
  const auto visit = [&](Vec3 position) {
    walker.SetPosition(position);
    RunFor(0.1);
  };

  // At 1.9 from the centre on each axis the walker is within the sphere's bounding box, yet the
  // distance is 2.69, more than both radii together, 2 + 0.3.
  visit({3.1F, 0, 3.1F});
  EXPECT_THAT(zoneLog.Entered, IsEmpty()) << "neither the corner of its bounding box nor the ground counts";
  visit({4, 0, 4});
  visit({5, 0, 5});
  EXPECT_THAT(zoneLog.Entered, ElementsAre("Walker"));
  EXPECT_THAT(walkerLog.Entered, ElementsAre("Zone"));

  visit(kZero);
  visit({5, 0, 5});
  // The walker stays inside while the zone goes off and on, and that counts as a new entry, the
  // third.
  zone.SetActive(false);
  zone.SetActive(true);
  RunFor(0.1);
  EXPECT_THAT(zoneLog.Entered, ElementsAre("Walker", "Walker", "Walker"));
}

TEST_F(PhysicsTest, ABodyMovedByHandReportsItsVelocityAndExactlyZeroAtRest) {
  Rigidbody& walker = SpawnWalker();
  for (const int rate : {15, 60, 240}) {
    framesPerSecond = rate;
    for (int frame = 0; frame < 8; ++frame) {
      walker.Owner().SetPosition(walker.Owner().Position() + kRight * (3.0F / static_cast<float>(rate)));
      Step();
      EXPECT_THAT(walker.Velocity(), IsNear(Vec3(3, 0, 0), 0.01F));
    }
    // Turning on the spot is not movement. The comparison is exact because waiting for rest, as
    // the tests below do, compares the velocity with kZero.
    walker.Owner().SetRotation(Euler({0, rate, 0}));
    Step();
    EXPECT_EQ(walker.Velocity(), kZero);
  }
}

TEST_F(PhysicsTest, ALaunchedFragmentLandsOnTheFloorAndCanBePutBack) {
  Spawn("{position: [0, 1, -1], components: [BoxCollider: {size: [8, 8, 0.5]}]}");
  const Vec3 home{0, 2, 0};
  Rigidbody& fragment = SpawnFragment(home);
  SceneObject& object = fragment.Owner();
  const ContactLog& log = object.AddComponent<ContactLog>();

  for (int launch = 0; launch < 2; ++launch) {
    fragment.AddImpulse({50, 0, 0});
    RunFor(0.5);
    EXPECT_EQ(object.Position(), home) << "it is kinematic";

    fragment.SetKinematic(false);
    fragment.AddImpulse({0, 0, -6});
    // An impulse of 6 on a mass of 2 gives 3 m/s. The 50 applied while the body was kinematic must
    // have left nothing behind.
    EXPECT_THAT(fragment.Velocity(), IsNear(Vec3(0, 0, -3), 1e-4F));
    ASSERT_TRUE(RunUntil([&] { return fragment.Velocity() == kZero; }));
    EXPECT_NEAR(object.RequireComponent<Collider>().WorldBounds().Min.y, 0, 0.02F);
    EXPECT_LT(object.Position().z, -1.5F) << "only the floor stops it";

    object.SetPosition(home);
    object.SetRotation(kIdentity);
    fragment.SetKinematic(true);
  }
  // Each launch lands at least once. The upper limit leaves room for a few bounces but not for a
  // report on every frame of contact.
  ASSERT_GE(log.Collisions.size(), 2U);
  EXPECT_LE(log.Collisions.size(), 8U);
  EXPECT_EQ(&log.Collisions[0].Other->Owner(), ground.Get());
  EXPECT_THAT(log.Collisions[0].Normal, IsNear(kUp, 0.01F));
}

TEST_F(PhysicsTest, AFragmentStaysOnTheFloorAsItShrinksAndFallsWhenTheFloorGoes) {
  Rigidbody& fragment = SpawnFragment({0, 0.5F, 0});
  fragment.SetKinematic(false);
  for (int frame = 0; frame <= 99; ++frame) {
    // The scale runs from 1 down to 0.01 and never reaches 0, which would leave a box without
    // volume.
    fragment.Owner().SetLocalScale(Vec3(1 - static_cast<float>(frame) / 100));
    Step();
  }
  ASSERT_TRUE(RunUntil([&] { return fragment.Velocity() == kZero; }));
  EXPECT_NEAR(fragment.Owner().Position().y, 0, 0.02F);

  // The fragment is at rest by now, so losing its support has to set it moving again.
  ground->Destroy();
  RunFor(1);
  EXPECT_LT(fragment.Owner().Position().y, -3);
}

TEST_F(PhysicsTest, AHeapOfBodiesSettlesTheSameWayEveryRun) {
  const auto run = [&] {
    // Both runs must begin from the same state, so the engine is restarted and the ground, which
    // SetUp spawned before, is put back.
    Restart();
    SpawnGround();
    const SceneObject& heap = Spawn(R"(
children:
  - name: Block
    position: [0, 1, 0]
    components: [Rigidbody: {}, BoxCollider: {}]
    repeat: {count: [3, 3, 3], step: 1.1, scatter: {seed: 1, turn: 40}}
)");
    RunFor(3);
    std::vector<Vec3> positions;
    for (const auto& block : heap.Children()) positions.push_back(block->Position());
    return positions;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
