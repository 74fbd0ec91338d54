/*
 * Checks that the main camera follows virtual cameras without jumps, tilts or dependence on the
 * frame rate. The rig has two virtual cameras aimed at the player, Above and Side, and a brain
 * that blends between them over one second. Tests switch them on and off or change their targets,
 * and measure the eye, which is the object the brain moves.
 */
#include "engine/camera/virtual_camera.h"

#include "support/engine_test.h"

namespace {

using namespace engine;
using support::IsNear;

class CameraRigTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const SceneObject& rig = Spawn(R"(
children:
  - {name: Player}
  - {name: Table, position: [20, 0, 0]}
  - {name: Main, components: [Camera: {}, CameraBrain: {defaultBlend: {style: EaseInOut, time: 1}}]}
  - name: Above
    components: [VirtualCamera: {follow: Player, lookAt: Player, followOffset: [0, 10, -10], damping: 0.5}]
  - name: Side
    components: [VirtualCamera: {enabled: false, follow: Player, lookAt: Player, followOffset: [10, 0, 0]}])");
    player = rig.Find("Player");
    table = rig.Find("Table");
    eye = rig.Find("Main");
    above = rig.Find("Above")->GetComponent<VirtualCamera>();
    side = rig.Find("Side")->GetComponent<VirtualCamera>();
    Step();
  }

  // Allows at most 1 unit and 5 degrees a frame. An assertion that fails in here leaves this
  // helper, not the test that called it.
  void RunSmoothly(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      const Vec3 position = eye->Position();
      const Quat rotation = eye->Rotation();
      Step();
      ASSERT_THAT(eye->Position(), IsNear(position, 1.0F));
      ASSERT_LT(Angle(eye->Rotation(), rotation), 5);
      ASSERT_NEAR(eye->Right().y, 0, 1e-3) << "the horizon tilts";
    }
  }

  Ref<SceneObject> player, table, eye;
  Ref<VirtualCamera> above, side;
};

TEST_F(CameraRigTest, StartsInPlaceAndCatchesUpAlikeAtAnyFrameRateWithoutTurning) {
  EXPECT_THAT(eye->Position(), IsNear(Vec3(0, 10, -10), 1e-4F));
  for (const int rate : {20, 240}) {
    framesPerSecond = rate;
    player->SetPosition(player->Position() + Vec3(10, 0, 0));
    RunFor(0.25);
    // A damping of 0.5 leaves a hundredth of the gap after 0.5 s, so half that time leaves a
    // tenth: 10 units shrink to 1, at 20 frames a second as at 240.
    EXPECT_NEAR(player->Position().x - eye->Position().x, 1, 1e-3);
    // The look follows the offset and not the lagging position, so the direction stays the same
    // during the catch-up.
    EXPECT_THAT(eye->Forward(), IsNear(Normalized(Vec3(0, -1, 1)), 1e-3F));
    RunFor(3);
  }
}

TEST_F(CameraRigTest, NeverJumpsWhenBlendsAreInterruptedOrTargetsChangeOrVanish) {
  side->SetEnabled(true);
  RunSmoothly(30);
  // After 30 frames, half of the one-second blend, the eye is midway between (0, 10, -10) and (10,
  // 0, 0).
  EXPECT_THAT(eye->Position(), IsNear(Vec3(5, 5, -5), 1e-2F));
  side->SetEnabled(false);
  RunSmoothly(20);
  above->follow = above->lookAt = table;
  // One frame more than the blend lasts, so that it is over.
  RunSmoothly(61);
  EXPECT_FALSE(CameraBrain::Find()->IsBlending());

  table->Destroy();
  RunSmoothly(5);
  // Side is off as well, so no virtual camera is left and the eye must hold its last place, the
  // offset from where the table stood.
  above->SetEnabled(false);
  RunSmoothly(5);
  EXPECT_THAT(eye->Position(), IsNear(Vec3(20, 10, -10), 1e-3F));
}

TEST_F(CameraRigTest, ACutEndsABlendAndArrivesAtOnceDespiteDamping) {
  side->SetEnabled(true);
  Step(10);
  // Set before the switch below, which then cuts instead of starting another blend. The eye must
  // reach the table in one step, although damping would have it lag.
  CameraBrain::Find()->defaultBlend.style = BlendStyle::Cut;
  side->SetEnabled(false);
  above->follow = above->lookAt = table;
  Step();
  EXPECT_THAT(eye->Position(), IsNear(Vec3(20, 10, -10), 1e-4F));
}

}  // namespace
