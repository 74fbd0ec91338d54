/*
 * Checks the saved level number and the counter behind the spawn lock. Both are static state, so
 * the tests need just the engine and the level types, without a runner. Stored values are bent
 * into range when read.
 */
#include "shell/levels/progression.h"

#include "engine/storage/preferences.h"
#include "shell/levels/spawn_lock.h"
#include "shell/levels/types.h"
#include "support/engine_test.h"

namespace shell {
namespace {

class Progression : public support::EngineTest {
 protected:
  void RegisterTypes(engine::TypeRegistry& types) override { RegisterLevelTypes(types); }
};

TEST_F(Progression, TheLoaderBringsBackTheSavedLevelAndThenGoes) {
  ProgressionInfo::SetCurrentLevel(4);
  ProgressionInfo::Save();
  Restart();
  // The restart resets the number in memory; the 4 is now only in preferences.
  EXPECT_EQ(ProgressionInfo::CurrentLevel(), 0);

  const engine::Ref<engine::SceneObject> loader =
      Spawn("components: [ProgressionInfoSaveDataLoader: {afterLoad: RemoveObject}]");
  loader->RequireComponent<ProgressionInfoSaveDataLoader>().InitService();
  // The loader's object is gone after this step, which empties the reference.
  Step();
  EXPECT_EQ(ProgressionInfo::CurrentLevel(), 4);
  EXPECT_FALSE(loader);
}

TEST_F(Progression, ANegativeStoredLevelReadsAsAbsent) {
  engine::Preferences().SetInt("qz_current_level", -3);
  ProgressionInfo::Load();
  EXPECT_EQ(ProgressionInfo::CurrentLevel(), 0);
}

TEST_F(Progression, AHugeStoredLevelLeavesRoomToCountOn) {
  engine::Preferences().SetInt("qz_current_level", 2'147'483'647);
  ProgressionInfo::Load();
  EXPECT_EQ(ProgressionInfo::CurrentLevel(), 1'000'000'000);
}

TEST_F(Progression, SpawnLocksNestAndASpareUnlockIsNotOwed) {
  LevelSpawnerControl::UnlockLevelSpawn();
  LevelSpawnerControl::LockLevelSpawn();
  LevelSpawnerControl::LockLevelSpawn();
  LevelSpawnerControl::UnlockLevelSpawn();
  // Two locks less one unlock leave 1. Had the spare unlock counted as -1, this would be 0.
  EXPECT_TRUE(LevelSpawnerControl::IsLoadLocked());
  LevelSpawnerControl::UnlockLevelSpawn();
  EXPECT_FALSE(LevelSpawnerControl::IsLoadLocked());
}

}  // namespace
}  // namespace shell
