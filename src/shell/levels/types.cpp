/*
 * Adds the content types of levels to the registry; of the loading views, only the animated one,
 * as LevelLoadingView is abstract.
 */
#include "shell/levels/types.h"

#include "engine/content/registry.h"
#include "shell/levels/level_spawner.h"
#include "shell/levels/progression.h"

namespace shell {

void RegisterLevelTypes(engine::TypeRegistry& types) {
  types.AddAll<LevelsCollection, AdditiveSceneModeSpawnConfig, ProgressionInfoSaveDataLoader>();
  types.AddAll<LevelSpawnerProvider, AnimatedLevelLoadingView>();
}

}  // namespace shell
