// Levels as scenes that are loaded beside the game scene: the old one is cleared and unloaded, then the new one loads.
#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "shell/levels/level_spawner.h"

namespace shell {

struct AdditiveSceneLoadOperation {
  std::string TargetSceneName;
  float StartTime = 0;
  bool IsPrevSceneUnloaded = false;
  engine::SceneOperation CurrentOp;  // the unload, then the load
  bool EntitiesCleared = false;
};

class AdditiveSceneLoadSpawner final : public ecs::RunSystem {
 public:
  // The view may be empty.
  AdditiveSceneLoadSpawner(engine::Ref<AdditiveSceneModeSpawnConfig> config, engine::Ref<LevelLoadingView> view);

  void Run() override;

 private:
  void StartLevelSpawn(int level);
  void HandleLoadingOp();
  void ClearPreviousLevel(AdditiveSceneLoadOperation& operation);
  static void LoadTargetScene(AdditiveSceneLoadOperation& operation);
  void FinishLevelSpawn(ecs::Entity operation);
  void InitializeObjectsOnLastLoadedScene();
  void ReportProgress(const AdditiveSceneLoadOperation& operation) const;

  ecs::Filter<SpawnLevelSignal> _signal{this};
  ecs::Filter<AdditiveSceneLoadOperation> _op{this};
  ecs::Filter<frame::LevelEntityTag> _levelEntities{this};
  ecs::Service<frame::TimeService> _time{this};
  engine::Ref<AdditiveSceneModeSpawnConfig> _config;
  engine::Ref<LevelLoadingView> _loadingView;
  SceneSwitchMode _sceneSwitchMode;
  std::string _lastLoadedScene;
  engine::Ref<engine::Scene> _initialScene;
};

}  // namespace shell
