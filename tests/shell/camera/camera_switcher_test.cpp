/*
 * Checks how switch signals choose the live camera, what it follows and how it blends, and how the
 * shape of the window changes its distance. SetUp builds the cameras and two targets anew for each
 * test and then spawns their entities, which the signals need to find a target.
 */
#include "shell/camera/camera_switcher.h"

#include "frame/level_entities.h"
#include "shell/shell_test.h"

namespace shell {
namespace {

class CameraSwitching : public support::ShellTest {
 protected:
  void SetUp() override {
    Restart();
    Run("{type: CameraSwitcherServiceProvider}, 'Cameras:CameraUtilsProvider'", R"(
        {name: Cameras, template: shell/Cameras},
        {name: Player, components: [CameraTargetTemplate: {}]},
        {name: Table, components: [CameraTargetTemplate: {targetId: UpgradeTable}]})");
    frame::SpawnLevelEntities(*runner, World());
  }

  static engine::VirtualCamera& Live() { return *engine::CameraBrain::LiveCamera(); }
};

TEST_F(CameraSwitching, TheLatestSignalDecidesCameraTargetAndBlend) {
  // A reference, so the checks below see what each later signal has set.
  const engine::CameraBlend& blend = engine::CameraBrain::Find()->defaultBlend;
  // Still waiting when the next signal is sent, so the two compete and the later must win.
  World().NewEntity(CameraSwitchSignal{CameraTargetId::DefaultCameraTarget, CameraId::MinesCamera});
  Send(CameraSwitchSignal{CameraTargetId::UpgradeTable, CameraId::TutorialCamera1, engine::BlendStyle::EaseIn, 1.2F});
  EXPECT_EQ(Live().Owner().Name(), "TutorialCamera1");
  EXPECT_EQ(Live().follow.Get(), Named("Table"));
  EXPECT_EQ(frame::ObjectOf(ecs::Filter<CurrentCameraTarget>(World()).First()).Name(), "Table");
  EXPECT_EQ(blend.style, engine::BlendStyle::EaseIn);
  EXPECT_EQ(blend.time, 1.2F);

  Send(CameraSwitchSignal{});
  EXPECT_EQ(Live().lookAt.Get(), Named("Player"));
  EXPECT_EQ(blend.time, 2);

  // Nothing in the scene has this target id, so MinesCamera does not go live and no current target
  // is left.
  Send(CameraSwitchSignal{CameraTargetId::WoodCarrier, CameraId::MinesCamera});
  EXPECT_EQ(Live().Owner().Name(), "DefaultCamera");
  EXPECT_EQ(Count<CurrentCameraTarget>(), 0);
}

TEST_F(CameraSwitching, ALandscapeWindowBringsTheCameraCloserEvenIfOnlyItsHeightChanged) {
  const engine::Vec3 portrait = Live().followOffset;
  engine::Screen().Resize({720, 400});
  Step();
  EXPECT_LT(glm::length(Live().followOffset), 0.9F * glm::length(portrait));
  engine::Screen().Resize({720, 1280});
  Step();
  // Exactly equal: an offset scaled from its last value instead of the original would not be sure
  // to come back.
  EXPECT_EQ(Live().followOffset, portrait);
}

}  // namespace
}  // namespace shell
