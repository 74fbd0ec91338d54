/*
 * Runs the level spawner in both of its modes through the same scenarios. A SpawnLevelSignal
 * raises the loading view, loads the level, waits for the spawn lock, swaps the old level for the
 * new and lowers the view again. The tests watch this from outside, through the trees that stand,
 * the entities and objects left, and the text shown.
 */
#include "shell/levels/level_spawner.h"

#include "engine/ui/queries.h"
#include "frame/view.h"
#include "shell/levels/spawn_lock.h"
#include "shell/shell_test.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Levels 0 and 1 are North and South; level 2 is missing.
class LevelSpawning : public support::ShellTest, public testing::WithParamInterface<std::string_view> {
 protected:
  void SetUp() override {
    // Each level is written both as a template and as a scene with the same content, so either
    // mode finds it. The nested and the inactive object make clean-up cover more than the top of
    // the tree.
    for (const char* name : {"North", "South"}) {
      const auto level = fmt::format(
          "children: [{{name: {}Tree, components: [ViewElement: {{}}], children: [{{name: Nest, components: "
          "[ViewElement: {{}}]}}]}}, {{name: Hidden, active: false, components: [ViewElement: {{}}]}}]",
          name);
      WriteContent(fmt::format("templates/{}", name), level);
      WriteContent(fmt::format("scenes/{}", name), level);
    }
    Begin("[North, South, Missing]", "Loop");
  }

  // May be called again within a test: it rewrites both configs and restarts before running.
  void Begin(std::string_view levels, std::string_view order) {
    WriteContent("config/LevelsCollection", fmt::format("{{Levels: {}, overfillStrategy: {}}}", levels, order));
    WriteContent("config/AdditiveSceneModeSpawnConfig",
                 fmt::format("{{SceneNames: {}, SwitchMode: SetLevelSceneAsActive}}", levels));
    Restart();
    constexpr std::string_view kObjects = R"(
        {{name: View, template: shell/LoadingView}},
        {{name: Levels, components: [LevelSpawnerProvider: {{spawnerMode: {}, levelLoadingView: View,
          levels: config/LevelsCollection, additiveSceneSpawnerConfig: config/AdditiveSceneModeSpawnConfig}}]}})";
    // Doubled braces in kObjects come out as single ones, and the test parameter fills
    // spawnerMode.
    Run("Levels", fmt::format(kObjects, GetParam()));
  }

  static std::vector<std::string> Standing() {
    std::vector<std::string> trees;
    // Searches all scenes, since an additive level does not stand under the runner, and sees a
    // tree only once it is bound to an entity.
    for (const auto* bound : engine::Scenes().FindComponents<frame::EntityRef>()) {
      if (bound->Owner().Name().ends_with("Tree")) trees.push_back(bound->Owner().Name());
    }
    return trees;
  }

  bool IsCovered() const { return Named("View")->IsActive(); }

  // Expects the view to cover the screen for at least 0.18 s before the level appears, and to be
  // gone a second after. The spawned signal is caught in the frame where it exists.
  void Load(int level) {
    Send(SpawnLevelSignal{level});
    RunFor(0.18);
    EXPECT_TRUE(IsCovered());
    EXPECT_EQ(Count<frame::LevelSpawnedSignal>(), 0);
    ASSERT_TRUE(RunUntil([&] { return Count<frame::LevelSpawnedSignal>() == 1; }, 1));
    RunFor(1);
    EXPECT_FALSE(IsCovered());
  }
};

TEST_P(LevelSpawning, ALevelLoadsBehindTheViewAndIsReplacedWithNothingLeft) {
  Load(0);
  EXPECT_THAT(Standing(), ElementsAre("NorthTree"));
  EXPECT_EQ(Count<frame::LevelEntityTag>(), GetParam() == "addresable" ? 3 : 2);
  // North and South have the same shape, so these counts must hold after the later loads too;
  // anything left behind would raise them.
  const int entities = World().EntityCount();
  const int objects = engine::Scenes().ObjectCount();

  // Tagged from outside the spawner, this entity shows that unloading goes by the tag.
  const ecs::Entity latecomer = World().NewEntity(frame::LevelEntityTag{});
  Load(1);
  EXPECT_THAT(Standing(), ElementsAre("SouthTree"));
  EXPECT_FALSE(latecomer.IsAlive());
  // Asking for the level that already stands replaces it as well.
  Load(1);
  EXPECT_THAT(Standing(), ElementsAre("SouthTree"));
  EXPECT_EQ(World().EntityCount(), entities);
  EXPECT_EQ(engine::Scenes().ObjectCount(), objects);
}

TEST_P(LevelSpawning, TheLockHoldsALoadedLevelBack) {
  LevelSpawnerControl::LockLevelSpawn();
  Send(SpawnLevelSignal{0});
  RunFor(2);
  EXPECT_THAT(Standing(), IsEmpty());
  // A full bar shows that loading has finished and only the lock holds the level back, which is
  // why a single step is enough after unlocking.
  EXPECT_EQ(Named("Progress")->RequireComponent<engine::Slider>().Value(), 1);
  LevelSpawnerControl::UnlockLevelSpawn();
  Step();
  EXPECT_THAT(Standing(), ElementsAre("NorthTree"));
}

TEST_P(LevelSpawning, OverlappingRequestsLeaveOnlyTheLaterLevel) {
  for (const bool isHeldBack : {false, true}) {
    // In this round the lock is held until both requests have had time to load, so they compete at
    // the moment of release.
    if (isHeldBack) LevelSpawnerControl::LockLevelSpawn();
    Send(SpawnLevelSignal{0});
    Step(5);
    Send(SpawnLevelSignal{1});
    RunFor(1);
    // In the first round nothing is locked, and a spare unlock has no effect.
    LevelSpawnerControl::UnlockLevelSpawn();
    RunFor(1);
    EXPECT_THAT(Standing(), ElementsAre("SouthTree"));
    EXPECT_FALSE(IsCovered());
  }
}

TEST_P(LevelSpawning, AFailedLoadIsLoggedAndThePlayerIsTold) {
  Load(0);
  Send(SpawnLevelSignal{2});
  RunFor(1);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Missing")));
  EXPECT_THAT(engine::VisibleTexts(), testing::Contains(testing::HasSubstr("could not be loaded")));
}

TEST_P(LevelSpawning, PlayGoesOnPastTheEndOfTheListInEveryOrder) {
  for (const char* order : {"Loop", "PureRandom", "Shuffled"}) {
    // Replaces the list from SetUp, whose third entry cannot load. With two levels, indices 2 to 4
    // lie past the end.
    Begin("[North, South]", order);
    for (int level = 0; level < 5; ++level) {
      Load(level);
      EXPECT_THAT(Standing(), testing::SizeIs(1)) << order << ", level " << level;
    }
  }
}

// Naming each run after its mode works because both names are alphanumeric, as GoogleTest
// requires.
INSTANTIATE_TEST_SUITE_P(Modes, LevelSpawning, testing::Values("addresable", "sceneAdditive"),
                         [](const auto& mode) { return std::string(mode.param); });

}  // namespace
}  // namespace shell
