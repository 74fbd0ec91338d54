/*
 * Loads a requested level template, puts it in place and then removes the level it replaces. A
 * SpawnLevelSignal starts a load, which becomes an entity that is polled in each pass until it can
 * be placed. The standing level is only marked when the request comes in; the cleanup destroys
 * what is marked once LevelSpawnedSignal appears. The provider picks the spawner by mode and fixes
 * the order of the systems that this hand-over depends on.
 */
#include "shell/levels/level_spawner.h"

#include <algorithm>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/content/library.h"
#include "engine/core/log.h"
#include "frame/view.h"
#include "shell/levels/additive_spawner.h"
#include "shell/levels/spawn_lock.h"

namespace shell {
namespace {

// A load that finishes sooner is still held until this much time has passed.
constexpr float kMinLoadingTime = 0.3F;  // seconds

}  // namespace

void AddressableLevelSpawner::Run() {
  for (auto [request, asset] : _currentAsset) Poll(request, asset);
  // If several signals arrive in one pass, only the last is loaded. Loads begun in earlier passes
  // go on, so more than one can be under way.
  if (!_signal.IsEmpty()) StartLoading(_signal.Last().Get<SpawnLevelSignal>().LevelID);
}

void AddressableLevelSpawner::Poll(ecs::Entity request, const AddressableLevelAsset& asset) {
  if (asset.Handle.HasFailed()) {
    engine::LogError(
        "<color=darkblue>LevelSpawner:</color> Addresables load operation failed <color=red>FailedAdress: {}</color>",
        asset.TargetAddres);
    if (_loadingView) _loadingView->ShowFailure();
    return;
  }
  const float elapsed = _time->Time - asset.StartTime;
  if (asset.Handle.IsDone() && elapsed > kMinLoadingTime && !LevelSpawnerControl::IsLoadLocked()) {
    Place(request, *asset.Handle.Result());
  } else if (_loadingView) {
    // The bar follows the slower of load and wait: after 0.15 s a load at 0.8 shows 0.5. Once the
    // load is done only the wait counts, so a lock still held at 0.6 s reports 2.
    const float waited = elapsed / kMinLoadingTime;
    _loadingView->RecordProgress(asset.Handle.IsDone() ? waited : std::min(asset.Handle.Progress(), waited));
  }
}

void AddressableLevelSpawner::Place(ecs::Entity request, const engine::Template& level) {
  // When loads overlap, a level has been placed since this one was requested, and it must go as well.
  if (!_prevAsset.IsEmpty()) MarkStandingLevel();

  // Before anything that can throw, so that a faulty level is not placed again in every frame.
  request.Get<AssetSpawnedTag>();

  engine::SceneObject& instance = engine::Instantiate(level);
  // The old level has to be marked before this entity exists, or the new level would get
  // CleanEntityTag too and go in the same pass.
  GetWorld().NewEntity(frame::EngineView{instance, instance}, frame::LevelEntityTag{});
  frame::SpawnLevelEntities(instance, GetWorld());
  request.Get<frame::LevelSpawnedSignal>();
  if (_loadingView) _loadingView->Hide();
}

void AddressableLevelSpawner::StartLoading(int level) {
  const std::string& address = _levelsCollection->Get(level);
  GetWorld().NewEntity(AddressableLevelAsset{engine::AddressLoad::Start(address), _time->Time, address});
  // The request just made has no AssetSpawnedTag yet, so it isn't marked along with the standing
  // level.
  MarkStandingLevel();
  if (_loadingView) _loadingView->Show();
}

void AddressableLevelSpawner::MarkStandingLevel() {
  for (const ecs::Entity asset : _prevAsset.Entities()) asset.Get<CleanEntityTag>();
  for (const ecs::Entity entity : _levelEntity.Entities()) entity.Get<CleanEntityTag>();
}

void SpawnedLevelCleanupSystem::Run() {
  if (_signal.IsEmpty()) return;
  for (const ecs::Entity entity : _prevEntities.Entities()) entity.Destroy();
  for (auto [entity, asset] : _prevLevel) {
    asset.Handle.Release();
    entity.Destroy();
  }
  // Comes last, when the old level's entities are gone and its handles released, so that their
  // assets can count as unused.
  engine::Content().UnloadUnusedAssets();
}

void LevelSpawnerProvider::Describe(engine::Fields& fields) {
  fields("spawnerMode", _spawnerMode);
  fields("additiveSceneSpawnerConfig", _additiveSceneSpawnerConfig);
  fields("levels", _levels);
  fields("levelLoadingView", _levelLoadingView);
}

void LevelSpawnerProvider::Validate(engine::ContentCheck& check) const {
  // Only the chosen mode's config is required, as the other one is never initialised or handed to
  // a spawner.
  if (_spawnerMode == LevelSpawnerMode::sceneAdditive) {
    check.ExpectSet(_additiveSceneSpawnerConfig, *this, "additiveSceneSpawnerConfig");
  } else {
    check.ExpectSet(_levels, *this, "levels");
  }
}

std::unique_ptr<ecs::SystemGroup> LevelSpawnerProvider::GetSystems(ecs::World& world, ecs::SystemGroup& /*endFrame*/,
                                                                   ecs::SystemGroup& /*mainSystems*/) {
  InitSpawnerConfigByMode();
  auto group = std::make_unique<ecs::SystemGroup>(world, "LevelSpawner");
  // The order matters: the last pass's LevelSpawnedSignal goes before the spawner can raise a new
  // one, and the cleanup runs after the spawner so that it sees the new signal in the same pass.
  group->AddRemoval<frame::LevelSpawnedSignal>().Add(GetSystemsByMode());
  group->AddRemoval<SpawnLevelSignal>().Add<SpawnedLevelCleanupSystem>();
  return group;
}

void LevelSpawnerProvider::InitSpawnerConfigByMode() const {
  if (_spawnerMode == LevelSpawnerMode::sceneAdditive) {
    _additiveSceneSpawnerConfig->Init();
  } else {
    _levels->Init();
  }
}

std::unique_ptr<ecs::System> LevelSpawnerProvider::GetSystemsByMode() const {
  if (_spawnerMode == LevelSpawnerMode::sceneAdditive) {
    return std::make_unique<AdditiveSceneLoadSpawner>(_additiveSceneSpawnerConfig, _levelLoadingView);
  }
  return std::make_unique<AddressableLevelSpawner>(_levels, _levelLoadingView);
}

}  // namespace shell
