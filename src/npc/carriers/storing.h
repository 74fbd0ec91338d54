// The storing half of a carrier's work: a full carrier walks to a storage that accepts its load, where the zone's own
// rules unload it. The requests for every task's target are made here too.
#pragma once

#include "engine/core/random.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/storage_roles.h"
#include "mechanic/zones/zone.h"
#include "npc/carriers/carrier.h"
#include "shell/states/game_state.h"

namespace npc {

// For a resting carrier too. The type is drawn by lot from those that it holds.
class CarrierScheduleResourceStoring final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  engine::Random _random = engine::Rng().Fork();
  ecs::Filter<mechanic::CarrierTag, mechanic::ResourceInventory>::Without<CarrierHasGatherTask, CarrierHasStoringTask,
                                                                          CarrierHasGarbageDumpingTask>
      _carrier{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

// The game's group answers the gather requests, and so has to follow the mechanic's in the same list.
class CarrierTryToFindTargetRepeatedly final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, CarrierHasGatherTask>::Without<mechanic::MovementTarget> _gathering{this};
  ecs::Filter<mechanic::CarrierTag, CarrierHasStoringTask>::Without<mechanic::MovementTarget> _storing{this};
  ecs::Filter<mechanic::CarrierTag, CarrierHasGarbageDumpingTask>::Without<mechanic::MovementTarget> _dumping{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

// Only an empty carrier is done, so a storage must accept everything that its carriers can pick up.
class CarrierFinishStoringStep final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, CarrierHasStoringTask, mechanic::ResourceInventory, mechanic::LostResourceSignal>
      _carrier{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

// Of several storages that accept the type, the last: distance plays no part.
class CarrierSearchForStoringTarget final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, CarrierHasStoringTask, mechanic::ResourceInventory, frame::EngineView,
              CarrierSearchForStorageTargetSignal>
      _carriers{this};
  ecs::Filter<mechanic::EmployeesCanPutTag, mechanic::ResourceInventory,
              frame::EngineView>::Without<mechanic::LockedTag, mechanic::GarbageCollectorTag>
      _employeesCanPutStorages{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

}  // namespace npc
