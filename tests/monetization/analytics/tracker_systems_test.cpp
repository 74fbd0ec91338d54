/*
 * Runs the analytics trackers in a small ECS world and checks which events they send as the game
 * moves between states. Launch restarts the game, builds the world with its systems and spawns a
 * level; Enter then creates a state, runs the systems once and returns the events of that step
 * alone. Saved data outlives a launch, which lets attempts be counted across runs.
 */
#include "monetization/analytics/tracker_systems.h"

#include "../monetization_test.h"
#include "shell/levels/progression.h"

namespace monetization {
namespace {

using namespace testing;
using namespace shell;

class TrackerSystems : public support::MonetizationTest {
 protected:
  // A new run of the game, up to the moment when that level has spawned.
  void Launch(int level) {
    // The systems were built on the old world, so they have to go before it is replaced.
    systems.reset();
    Restart();
    world = std::make_unique<ecs::World>();
    systems = std::make_unique<ecs::SystemGroup>(*world, "Trackers");
    systems->Add<LevelProgressionAnalyticsEventsTracker>().Add<UAnalyticsBinderSystem>().Add<StateCleanupSystem>();
    systems->AddRemoval<StateEnter>().AddRemoval<frame::LevelSpawnedSignal>().Init();
    SpawnLevel(level);
  }

  void SpawnLevel(int level) {
    ProgressionInfo::SetCurrentLevel(level);
    Enter<NextLevelState>();
    world->NewEntity(frame::LevelSpawnedSignal{}).Get<AddressableLevelAsset>().TargetAddres = fmt::format("L{}", level);
    systems->Run();
  }

  // The events that entering the state led to.
  template <class State>
  std::vector<std::string> Enter() {
    // Called for its effect: events still on their way are written now, and so can't turn up in
    // the new file after the old one is removed.
    RecordedEvents();
    std::filesystem::remove(options.SaveDir / "analytics.jsonl");
    StateFactory::CreateState<State>(*world);
    systems->Run();
    return RecordedEvents();
  }

  // Declared before the systems so that it is destroyed after them.
  std::unique_ptr<ecs::World> world;
  std::unique_ptr<ecs::SystemGroup> systems;
};

TEST_F(TrackerSystems, ARunIsReportedFromItsStartToItsFinish) {
  Launch(0);
  EXPECT_THAT(Enter<GamePlayState>(),
              ElementsAre("progression,status:Start,progression:level_1,fields:{level_number:1,level_name:L0,"
                          "level_type:regular,location_name:non_specified}"));
  // Time is reported in whole seconds, cut and not rounded: 125.7 becomes 125.
  RunFor(125.7);
  EXPECT_THAT(
      Enter<RoundCompletedState>(),
      ElementsAre("design,id:level_finish:level_number,value:1", "design,id:level_finish:level_name:L0",
                  "design,id:level_finish:level_type:regular", "design,id:level_finish:location_name:non_specified",
                  "design,id:level_finish:attempt_run,value:1", "design,id:level_finish:time_spent,value:125"));
}

TEST_F(TrackerSystems, AttemptsAreCountedAcrossLaunchesAndStartAgainOnTheNextLevel) {
  ConfigureAds("EnableBannerOnStart: false, EnableMRECOnStart: false");
  Launch(1);
  Enter<GamePlayState>();
  EXPECT_THAT(Enter<RestartRoundState>(), Contains("design,id:level_restart:attempt_run,value:1"));
  Enter<GamePlayState>();

  // The first attempt ended in a restart and the second is broken off by this launch, so the next
  // one is the third.
  Launch(1);
  Enter<GamePlayState>();
  EXPECT_THAT(Enter<RoundFailedState>(), ElementsAre(AllOf(StartsWith("progression,status:Fail,progression:level_2"),
                                                           HasSubstr("attempt_run:3"))));
  SpawnLevel(2);
  Enter<GamePlayState>();
  EXPECT_THAT(Enter<RoundFailedState>(), ElementsAre(AllOf(HasSubstr("level_name:L2"), HasSubstr("attempt_run:1"))));
}

TEST_F(TrackerSystems, TheBinderLooksOnlyAtTheFirstLevel) {
  Launch(0);
  SpawnLevel(1);
  EXPECT_THAT(TakeLog(engine::LogLevel::Info), Contains(HasSubstr("AnalyticsBinder:</color> already")).Times(1));
}

}  // namespace
}  // namespace monetization
