/*
 * Checks when the camera's flight for a tutorial step starts, how long its legs last and what cuts
 * it short. The fixture saves progress just before the wood cutter's step, so launching resumes
 * there with the flight pending. The tests then change the shell's state or open a store, and
 * after timed runs read the current camera target and whether the player can steer. The two are
 * checked apart because a store can hold the joystick after the camera has returned.
 */
#include "tutorial/cutscenes.h"

#include "app/tutorial/tutorial_test.h"
#include "mechanic/upgrades/store.h"

namespace {

using namespace testing;
using namespace tutorial;
using shell::CameraTargetId;

// The wood cutter's step is about to resume, with a flight of two legs: 2 s and 3 s.
class CutscenesTest : public support::TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    // The building site is saved as unlocked, since the step before this one was to buy it.
    SaveBefore(StepId::UnlockWoodCutter, {BuildingSiteUnlockableId});
  }

  void Configure() override {
    TutorialTest::Configure();
    constexpr auto kCamera = shell::CameraId::TutorialCamera1;
    Config<game::GameConfig>().cameraCutscenes = {
        {StepId::UnlockWoodCutter,
         {{kCamera, CameraTargetId::WoodCutterUnlockable, 1, 2}, {kCamera, CameraTargetId::UpgradeTable, 1, 3}}}};
  }

  static CameraTargetId InView() {
    return ecs::Filter<shell::CameraTarget, shell::CurrentCameraTarget>(World()).First().Get<shell::CameraTarget>().Id;
  }

  void OpenStore() {
    // Stands in for a click on a shop's button, so the player need not be near one. The steps
    // after it give the signal time to open the screen.
    World().NewEntity(mechanic::OpenUpgradeScreenButton{mechanic::ShopType::WoodCutterUpgradeShop},
                      mechanic::ButtonClickSignal{});
    Step(3);
  }
};

TEST_F(CutscenesTest, AFlightWaitsForPlayKeepsItsTimesAndIsNotRepeatedAfterASubStep) {
  Launch();
  // Longer than the whole 5 s flight, so one that had started too early would be over before play
  // begins.
  RunFor(6);
  EXPECT_EQ(InView(), CameraTargetId::DefaultCameraTarget);
  EXPECT_TRUE(CanSteer());

  shell::StateFactory::CreateState<shell::GamePlayState>(World());
  RunFor(1.9);
  EXPECT_EQ(InView(), CameraTargetId::WoodCutterUnlockable);
  EXPECT_FALSE(CanSteer());
  // 4.9 s into the flight, within the second leg; the next 0.2 s carries it past the end at 5 s.
  RunFor(3);
  EXPECT_EQ(InView(), CameraTargetId::UpgradeTable);
  RunFor(0.2);
  EXPECT_EQ(InView(), CameraTargetId::DefaultCameraTarget);
  EXPECT_TRUE(CanSteer());

  // Enough money to end the sub-steps, so the main step runs alone again and must not replay its
  // flight.
  Wallet().SetAmount(500);
  RunFor(0.5);
  EXPECT_THAT(Running(), ElementsAre(StepId::UnlockWoodCutter));
  EXPECT_TRUE(CanSteer());
}

// The step begins while a store is open: its site is bought from under the open store.
TEST_F(CutscenesTest, AFlightWaitsForAStoreToCloseAndLeavesTheJoystickToOneThatOpens) {
  Launch();
  // Rewinds the save: the site is locked again with 10 left to pay, which the wallet later covers
  // exactly.
  mechanic::IdleGameSaveLoader::SetTutorialFlag(static_cast<int>(StepId::UnlockBuildingSite), false);
  mechanic::IdleGameSaveLoader::SetRemainingCost(BuildingSiteUnlockableId, 10);
  mechanic::IdleGameSaveLoader::Save(true);
  Play();
  ASSERT_TRUE(Reaches(StepId::UnlockBuildingSite));
  OpenStore();
  Wallet().SetAmount(10);
  FollowArrow();
  ASSERT_TRUE(Reaches(StepId::UnlockWoodCutter));
  ASSERT_TRUE(IsVisible("Close"));
  RunFor(6);
  EXPECT_EQ(InView(), CameraTargetId::DefaultCameraTarget);
  Click("Close");
  RunFor(1);
  EXPECT_EQ(InView(), CameraTargetId::WoodCutterUnlockable);
  EXPECT_FALSE(CanSteer());

  OpenStore();
  // Long enough for the flight to have ended. Steering stays off all the same, now because of the
  // open store.
  RunFor(5);
  EXPECT_EQ(InView(), CameraTargetId::DefaultCameraTarget);
  EXPECT_FALSE(CanSteer());
  Click("Close");
  RunFor(0.5);
  EXPECT_TRUE(CanSteer());
}

TEST_F(CutscenesTest, AWinEndsTheFlightAndHoldsTheStepAndLeavesTheCameraOnTheBuilding) {
  Play();
  // Within the first leg of 2 s, so the win interrupts a flight in progress.
  RunFor(1);
  shell::StateFactory::CreateState<shell::RoundCompletedState>(World());
  RunFor(0.2);
  EXPECT_EQ(InView(), CameraTargetId::Building);
  EXPECT_TRUE(CanSteer());
  EXPECT_FALSE(IsSavedAsCompleted(StepId::UnlockWoodCutter));
}

}  // namespace
