// Where carriers come from and how they go. A spawner is also the rest place of its kind.
#pragma once

#include <memory>
#include <vector>

#include "frame/game_factory.h"
#include "frame/level_entities.h"
#include "frame/lifetime.h"
#include "mechanic/zones/navigation.h"
#include "npc/carriers/carrier.h"
#include "shell/states/game_state.h"

namespace npc {

// Its carriers are children of its object, so hiding that hides and locks them.
class CarrierSpawnerComponent final : public frame::ViewComponent {
 public:
  static constexpr float kRestPlaceRadius = 1;  // metres

  frame::CarrierType carrierType = frame::CarrierType::WoodCarrier;
  bool spawnOnLoad = false;
  std::vector<engine::Vec3> standingOffsets;  // in the world's axes, one for each carrier that is there at a time

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  // Outside play the carrier's agent stays off until play begins. Throws if the kind has no data.
  ecs::Entity SpawnCarrier();

  // The upgrade that allows more carriers of this kind. A level's own carriers come regardless of it.
  int GetSpawnedCarrierUpgradeId() const;
  int MaxCarrierCount() const;
  bool CanSpawn() const { return _numberOfSpawnedCarriers < MaxCarrierCount(); }

 private:
  engine::Vec3 NextStandingOffset() const;

  int _numberOfSpawnedCarriers = 0;  // ever
  std::shared_ptr<frame::IGameFactory> _factory;
  ecs::Filter<shell::GamePlayState> _gameplay;
};

struct CarrierSpawner {
  engine::Ref<CarrierSpawnerComponent> Spawner;
};

class SpawnCarriersOnLevelLoad final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<CarrierSpawner> _spawners{this};
  ecs::Filter<shell::NextLevelState> _nextLevel{this};
  ecs::Filter<frame::LevelSpawnedSignal> _levelSpawned{this};
};

class OnGameplayEnterEnableCarrierNavigation final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, mechanic::Navigation> _carriers{this};
  ecs::Filter<shell::GamePlayState, shell::StateEnter> _entered{this};
};

// What the carrier still holds goes with it.
class DestroyCarrier final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, frame::ToDestroyTag> _carriers{this};
  ecs::Service<frame::IGameFactory> _factory{this};
};

}  // namespace npc
