// A third task for carriers: throwing away a load that no storage accepts. The valley's carriers pick up only what
// their machines take, so these systems are in none of its lists.
#pragma once

#include "mechanic/resources/inventory.h"
#include "mechanic/resources/storage_roles.h"
#include "mechanic/zones/zone.h"
#include "npc/carriers/carrier.h"
#include "shell/states/game_state.h"

namespace npc {

// A storage that is still locked counts as a use for the type.
class CarrierScheduleGarbageDumping final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  bool CanBeStored(int resourceTypeId) const;

  ecs::Filter<mechanic::CarrierTag, mechanic::ResourceInventory>::Without<CarrierHasGatherTask, CarrierHasStoringTask,
                                                                          CarrierHasGarbageDumpingTask>
      _carriers{this};
  ecs::Filter<mechanic::EmployeesCanPutTag, mechanic::ResourceInventory> _storages{this};
};

class CarrierSearchForGarbageDumpingTarget final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, CarrierHasGarbageDumpingTask, mechanic::ResourceInventory, frame::EngineView,
              CarrierSearchForGarbageDumpingTargetSignal>
      _carriers{this};
  ecs::Filter<mechanic::GarbageCollectorTag, mechanic::ResourceInventory,
              frame::EngineView>::Without<mechanic::LockedTag>
      _collectors{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

class CarrierFinishGarbageDumpingStep final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, CarrierHasGarbageDumpingTask, mechanic::ResourceInventory,
              mechanic::LostResourceSignal>
      _carriers{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

}  // namespace npc
