// Loading the save when the game starts, giving holders back what they had, and serving save requests.
#pragma once

#include "ecs/ecs.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/saveload/save_loader.h"
#include "mechanic/upgrades/upgrades_data.h"
#include "mechanic/zones/unlockable.h"
#include "shell/currency/wallets.h"

namespace mechanic {

// The store has set aside a save that can't be read before this runs (IdleGameSaveLoader::Check), so a load fails
// only on values put into the store since; that stops the game, with exit status 1, and leaves them as they are.
class LoadAndInitIdleGame final : public ecs::InitSystem {
 public:
  LoadAndInitIdleGame(engine::Ref<UnlockablesConfig> unlockablesConfig, engine::Ref<UpgradesConfig> upgradesConfig,
                      engine::Ref<ResourcesConfig> resourcesConfig)
      : _unlockablesConfig(unlockablesConfig), _upgradesConfig(upgradesConfig), _resourcesConfig(resourcesConfig) {}

  void Init() override;

 private:
  engine::Ref<UnlockablesConfig> _unlockablesConfig;
  engine::Ref<UpgradesConfig> _upgradesConfig;
  engine::Ref<ResourcesConfig> _resourcesConfig;
};

class LoadInventories final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<LoadInventoryTag, ResourceInventory> _holders{this};
};

// Asks for a unit for each one that the counters stand for, as far as the holder's stack has room.
class RespawnLoadedResourcesInInventories final : public ecs::RunSystem {
 public:
  explicit RespawnLoadedResourcesInInventories(engine::Ref<ResourcesConfig> config) : _config(config) {}

  void Run() override;

 private:
  engine::Ref<ResourcesConfig> _config;
  ecs::Filter<ResourceInventory, RespawnLoadedResourcesTag> _holders{this};
};

class FirstStartGiveResources final : public ecs::InitSystem {
 public:
  explicit FirstStartGiveResources(engine::Ref<ResourcesConfig> config) : _config(config) {}

  void Init() override;

 private:
  engine::Ref<ResourcesConfig> _config;
  ecs::Service<shell::WalletsFacade> _wallets{this};
};

class ScheduleInventoriesSave final : public ecs::RunSystem {
 public:
  explicit ScheduleInventoriesSave(engine::Ref<ResourcesConfig> config) : _config(config) {}

  void Run() override;

 private:
  engine::Ref<ResourcesConfig> _config;
  ecs::Filter<ResourceInventory, InventoryUpdateSignal> _changed{this};
};

class SaveIdleGame final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<SaveIdleGameTag> _requests{this};
};

}  // namespace mechanic
