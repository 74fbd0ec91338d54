// An upgrader shows the level of an upgrade in the world: it keeps a list of objects for each level.
#pragma once

#include <vector>

#include "frame/view.h"
#include "game/states/ids.h"
#include "mechanic/upgrades/upgrades_data.h"

namespace game {

struct UpgradeLevel {
  std::vector<engine::Ref<engine::SceneObject>> upgradeObjects;  // all that is shown at this level

  void Describe(engine::Fields& fields);
};

class UpgraderComponent final : public frame::ViewComponent {
 public:
  std::vector<UpgradeLevel> upgrades;  // from level 0 up
  UpgradeTypes upgradeType = UpgradeTypes::PlayerCapacityUpgradeId;

  void Describe(engine::Fields& fields) override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  // Both ignore a level that isn't in the list. What is shown may block the way, so they ask for a new bake.
  void SetLevel(int level);
  void LoadUpgrade();

 private:
  void _SetLeveL(int level);  // NOLINT(bugprone-reserved-identifier)
  void DisableAllUpgrades() const;
  void ToggleUpgrade(int level, bool isActive) const;

  int _currentLevel = 0;
  ecs::World* _world = nullptr;
};

struct UpgraderRef {
  engine::Ref<game::UpgraderComponent> UpgraderComponent;
};

struct LoadUpgraderVisualTag {};  // it has yet to show the saved level

class LoadUpgraders final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<UpgraderRef, LoadUpgraderVisualTag> _unloaded{this};
};

class UpgradeVisualUpdate final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::UpgradeCompletedSignal> _signals{this};
  ecs::Filter<UpgraderRef> _upgraders{this};
};

}  // namespace game
