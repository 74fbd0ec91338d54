// Looking for another target when a carrier's own is locked, runs empty or fills up. Each of the valley's carriers has
// one storage and no choice, so these systems are in none of its lists.
#pragma once

#include "mechanic/resources/inventory.h"
#include "mechanic/resources/storage_roles.h"
#include "npc/carriers/carrier.h"
#include "shell/states/game_state.h"

namespace npc {

class CarrierForgetLockedTarget final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, mechanic::MovementTarget> _carriers{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

class CarrierTargetedGatheringStorageBecameEmpty final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, CarrierHasGatherTask, mechanic::MovementTarget> _carriers{this};
  ecs::Filter<mechanic::EmployeesCanTakeTag, mechanic::ResourceInventory, mechanic::LostResourceSignal> _storages{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

// Full means that there is no room for the task's type.
class CarrierTargetedStoringStorageBecameFull final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, CarrierHasStoringTask, mechanic::MovementTarget> _carriers{this};
  ecs::Filter<mechanic::EmployeesCanPutTag, mechanic::ResourceInventory, mechanic::CollectedResourceSignal> _storages{
      this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

}  // namespace npc
