/*
 * Swaps level scenes in the background, one step per run. A signal queues an operation, which
 * waits for the loading view, destroys the level's entities, unloads the old scene, loads the new
 * one and at last spawns its entities. The flags EntitiesCleared and IsPrevSceneUnloaded tell
 * which step CurrentOp belongs to. The name of the last loaded scene passes from one operation to
 * the next.
 */
#include "shell/levels/additive_spawner.h"

#include <algorithm>
#include <vector>

#include "engine/core/clock.h"
#include "shell/levels/spawn_lock.h"

namespace shell {
namespace {

// Equal to kUnloadingFrom, because ReportProgress uses the elapsed seconds directly as progress.
constexpr float kClearingDelay = 0.2F;  // seconds in which the loading view comes up

// Where on the progress bar the unloading and the loading begin.
constexpr float kUnloadingFrom = 0.2F;
constexpr float kLoadingFrom = 0.5F;

}  // namespace

// The scene active at this moment is the one returned to between levels, so construct this before
// a level scene becomes active. The switch mode is also fixed here.
AdditiveSceneLoadSpawner::AdditiveSceneLoadSpawner(engine::Ref<AdditiveSceneModeSpawnConfig> config,
                                                   engine::Ref<LevelLoadingView> view)
    : _config(config),
      _loadingView(view),
      _sceneSwitchMode(config->SwitchMode),
      _initialScene(engine::Scenes().Active()) {}

void AdditiveSceneLoadSpawner::Run() {
  // Comes first, so an operation that starts below takes its first step in a later run.
  HandleLoadingOp();
  for (auto [entity, signal] : _signal) StartLevelSpawn(signal.LevelID);
}

void AdditiveSceneLoadSpawner::StartLevelSpawn(int level) {
  auto& operation = GetWorld().NewEntity().Get<AdditiveSceneLoadOperation>();
  operation.TargetSceneName = _config->GetWithShuffle(level);
  operation.StartTime = _time->Time;
  if (_loadingView) _loadingView->Show();
}

// One operation at a time, oldest first: a later one must know which scene there is to unload.
void AdditiveSceneLoadSpawner::HandleLoadingOp() {
  if (_op.IsEmpty()) return;
  const ecs::Entity entity = _op.First();
  auto& operation = entity.Get<AdditiveSceneLoadOperation>();
  // CurrentOp is set only once the entities are cleared, so it must not be read before. An
  // operation that had to queue may find its delay already over.
  const bool isStepDone =
      operation.EntitiesCleared ? operation.CurrentOp->IsDone : _time->Time - operation.StartTime > kClearingDelay;

  if (isStepDone && !operation.EntitiesCleared) {
    ClearPreviousLevel(operation);
  } else if (isStepDone && !operation.IsPrevSceneUnloaded) {
    LoadTargetScene(operation);
  } else if (isStepDone && !LevelSpawnerControl::IsLoadLocked()) {
    // A lock holds back a loaded scene here, before its entities are spawned.
    FinishLevelSpawn(entity);
  } else if (_loadingView) {
    ReportProgress(operation);
  }
}

void AdditiveSceneLoadSpawner::ClearPreviousLevel(AdditiveSceneLoadOperation& operation) {
  for (const ecs::Entity entity : _levelEntities.Entities()) entity.Destroy();
  operation.EntitiesCleared = true;
  if (_lastLoadedScene.empty()) {
    LoadTargetScene(operation);
  } else {
    operation.CurrentOp = engine::Scenes().UnloadAsync(_lastLoadedScene);
  }
  // The initial scene stands in as the active one until the new level is finished.
  if (_sceneSwitchMode == SceneSwitchMode::SetLevelSceneAsActive) engine::Scenes().SetActive(*_initialScene);
}

void AdditiveSceneLoadSpawner::LoadTargetScene(AdditiveSceneLoadOperation& operation) {
  // Set even if there was nothing to unload; otherwise the next finished step would load the scene
  // a second time.
  operation.IsPrevSceneUnloaded = true;
  operation.CurrentOp = engine::Scenes().LoadAdditiveAsync(operation.TargetSceneName);
}

// The name is copied before the operation is destroyed. The view is checked after that, so it
// stays up only if another operation waits.
void AdditiveSceneLoadSpawner::FinishLevelSpawn(ecs::Entity operation) {
  _lastLoadedScene = operation.Get<AdditiveSceneLoadOperation>().TargetSceneName;
  GetWorld().NewEntity(frame::LevelSpawnedSignal{});
  operation.Destroy();
  InitializeObjectsOnLastLoadedScene();
  if (_loadingView && _op.IsEmpty()) _loadingView->Hide();
  if (_sceneSwitchMode == SceneSwitchMode::SetLevelSceneAsActive) {
    engine::Scenes().SetActive(*engine::Scenes().Loaded().back());
  }
}

// Takes the last scene in the list for the new level, so no other scene may be loaded in between.
void AdditiveSceneLoadSpawner::InitializeObjectsOnLastLoadedScene() {
  // Copied, as spawning may add roots.
  std::vector<engine::Ref<engine::SceneObject>> roots;
  for (const auto& root : engine::Scenes().Loaded().back()->Roots()) roots.emplace_back(*root);
  for (const auto& root : roots) {
    if (root->IsActive()) frame::SpawnLevelEntities(*root, GetWorld());
  }
}

// The caller checks that there is a view. Half of the unloading shows as 0.35 and half of the
// loading as 0.75; a first level, with nothing to unload, goes straight to the loading part.
void AdditiveSceneLoadSpawner::ReportProgress(const AdditiveSceneLoadOperation& operation) const {
  if (!operation.EntitiesCleared) {
    _loadingView->RecordProgress(
        std::min(static_cast<float>(engine::Time().Now()) - operation.StartTime, kUnloadingFrom));
  } else if (operation.CurrentOp->HasFailed) {
    _loadingView->ShowFailure();
  } else if (!operation.IsPrevSceneUnloaded) {
    _loadingView->RecordProgress(engine::Lerp(kUnloadingFrom, kLoadingFrom, operation.CurrentOp->Progress));
  } else {
    _loadingView->RecordProgress(engine::Lerp(kLoadingFrom, 1, operation.CurrentOp->Progress));
  }
}

}  // namespace shell
