// Picking dropped units up. A miner who comes within reach of some waits a moment, and then takes them one at a time
// for as long as it has room.
#pragma once

#include <vector>

#include "game/mining/miner.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/unit.h"
#include "mechanic/zones/interactors.h"
#include "mechanic/zones/npc_records.h"
#include "shell/currency/wallets.h"
#include "shell/states/game_state.h"

namespace game {

struct GatherableOnGroundResourcesAreCloseTag {};

// What the two systems share: during play, each miner who is not waiting is shown the first unit that it could take.
class GroundUnitsSystem : public ecs::RunSystem {
 public:
  explicit GroundUnitsSystem(engine::Ref<mechanic::ResourcesConfig> config) : _config(config) {}

  void Run() final;

 protected:
  // The unit is the null entity if there is none.
  virtual void Process(ecs::Entity miner, const MinerStats& stats, ecs::Entity unit) = 0;

 private:
  struct LyingUnit {
    ecs::Entity Unit;
    engine::Vec3 Position;
  };

  bool InCollectionRadius(float distance) const { return distance < _config->resourceCollectionFromGroundRadius; }
  void FindLyingUnits();
  ecs::Entity FirstInReach(const mechanic::InventoryComponent& inventory, engine::Vec3 position) const;

  engine::Ref<mechanic::ResourcesConfig> _config;
  ecs::Filter<mechanic::EmployeeZoneInteractorTag, mechanic::ResourceInventory, MinerStats,
              frame::EngineView>::Without<CollectionCooldown>
      _miners{this};
  ecs::Filter<mechanic::ResourceUnit, mechanic::BelongsTo, frame::EngineView>::Without<mechanic::FlyingToDestination>
      _units{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
  std::vector<LyingUnit> _lying;  // looked up once for all miners: there may be thousands
};

class GatherFirstResourceFromGroundDelayProcessing final : public GroundUnitsSystem {
 public:
  using GroundUnitsSystem::GroundUnitsSystem;

 private:
  void Process(ecs::Entity miner, const MinerStats& stats, ecs::Entity unit) override;
};

class CollectResourceFromGround final : public GroundUnitsSystem {
 public:
  CollectResourceFromGround(engine::Ref<mechanic::ResourcesConfig> resourcesConfig,
                            engine::Ref<mechanic::UpgradesConfig> upgradesConfig)
      : GroundUnitsSystem(resourcesConfig), _upgradesConfig(upgradesConfig) {}

 private:
  void Process(ecs::Entity miner, const MinerStats& stats, ecs::Entity unit) override;

  float CooldownOf(ecs::Entity miner, const MinerStats& stats) const;

  engine::Ref<mechanic::UpgradesConfig> _upgradesConfig;
  ecs::Service<shell::WalletsFacade> _wallets{this};
};

}  // namespace game
