// The stairs as a level describes them: where they can be entered, the links on and off them, and where the opening of
// a floor is celebrated.
#pragma once

#include "ecs/ecs.h"
#include "frame/view.h"
#include "mechanic/upgrades/upgrades_data.h"

namespace game {

// Where a floor meets the stairs. A target is the point to walk to on the neighbouring floor.
struct StairsZone {
  engine::Ref<engine::SceneObject> AboveLevelTarget;
  engine::Ref<engine::SceneObject> BelowLevelTarget;
  int ZoneDepth = 0;

  // For +1 (up) or -1 (down). None if there is no floor that way, or its target is switched off because it is shut.
  engine::Ref<engine::SceneObject> OpenTarget(int direction) const;
  int DepthTowards(int direction) const { return ZoneDepth - direction; }
};

// Counts only on an entity that is also a zone.
struct StairsNavMeshLink {
  engine::Ref<engine::SceneObject> StairsTransform;  // a climber faces against its up axis
  bool IsStairsTopLink = false;
  int LinkDepth = 0;
};

struct MinesVFXSpawner {
  int SpawnAtMinesLevelUpgrade = 0;
  engine::Ref<engine::SceneObject> SpawnTransform;
};

class StairsClimbZoneComponent final : public frame::ViewComponent {
 public:
  engine::Ref<engine::SceneObject> aboveLevelTarget;
  engine::Ref<engine::SceneObject> belowLevelTarget;
  int zoneDepth = 0;

  void Describe(engine::Fields& fields) override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

class StairsNavMeshLinkComponent final : public frame::ViewComponent {
 public:
  engine::Ref<engine::SceneObject> stairsTransform;
  bool isStairsTopLink = false;
  int linkDepth = 0;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

class MinesVFXSpawnerComponent final : public frame::ViewComponent {
 public:
  int spawnAtMinesLevelUpgrade = 0;

  void Describe(engine::Fields& fields) override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

class MinesUnlockParticles final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::UpgradeCompletedSignal> _signals{this};
  ecs::Filter<MinesVFXSpawner> _spawners{this};
};

}  // namespace game
