// Putting a level in place on request, and taking the one before away. frame::LevelSpawnedSignal announces it.
#pragma once

#include <memory>
#include <string>

#include "engine/content/address.h"
#include "frame/level_entities.h"
#include "frame/systems_provider.h"
#include "frame/time_service.h"
#include "shell/levels/level_collections.h"
#include "shell/levels/loading_view.h"

namespace shell {

// Lives until the spawner has run.
struct SpawnLevelSignal {
  int LevelID = 0;
};

// The entity goes when the level that is loading has been placed.
struct CleanEntityTag {};

// A requested level. Once it is placed its entity also has AssetSpawnedTag, and for one pass the LevelSpawnedSignal.
struct AddressableLevelAsset {
  engine::AddressLoad Handle;
  float StartTime = 0;
  std::string TargetAddres;
};

struct AssetSpawnedTag {};

// Levels as templates. The old level stands until the new one does, so no frame shows both or neither.
class AddressableLevelSpawner final : public ecs::RunSystem {
 public:
  // The view may be empty.
  AddressableLevelSpawner(engine::Ref<LevelsCollection> levels, engine::Ref<LevelLoadingView> view)
      : _loadingView(view), _levelsCollection(levels) {}

  void Run() override;

 private:
  void Poll(ecs::Entity request, const AddressableLevelAsset& asset);
  void Place(ecs::Entity request, const engine::Template& level);
  void StartLoading(int level);
  void MarkStandingLevel();

  ecs::Filter<SpawnLevelSignal> _signal{this};
  ecs::Filter<AddressableLevelAsset>::Without<AssetSpawnedTag> _currentAsset{this};
  ecs::Filter<AddressableLevelAsset, AssetSpawnedTag>::Without<CleanEntityTag> _prevAsset{this};
  ecs::Filter<frame::LevelEntityTag> _levelEntity{this};
  ecs::Service<frame::TimeService> _time{this};
  engine::Ref<LevelLoadingView> _loadingView;
  engine::Ref<LevelsCollection> _levelsCollection;
};

class SpawnedLevelCleanupSystem final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<frame::LevelSpawnedSignal> _signal{this};
  ecs::Filter<frame::LevelEntityTag, CleanEntityTag> _prevEntities{this};
  ecs::Filter<AddressableLevelAsset, CleanEntityTag> _prevLevel{this};
};

enum class LevelSpawnerMode { addresable = 0, sceneAdditive = 1 };
ENGINE_DESCRIBE_ENUM(LevelSpawnerMode, addresable, sceneAdditive)

class LevelSpawnerProvider final : public engine::Component, public frame::ISystemsProvider {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override;

 private:
  void InitSpawnerConfigByMode() const;
  std::unique_ptr<ecs::System> GetSystemsByMode() const;

  LevelSpawnerMode _spawnerMode = LevelSpawnerMode::addresable;
  engine::Ref<AdditiveSceneModeSpawnConfig> _additiveSceneSpawnerConfig;
  engine::Ref<LevelsCollection> _levels;
  engine::Ref<LevelLoadingView> _levelLoadingView;  // optional
};

}  // namespace shell
