/*
 * Sends full carriers to a storage and frees them once they are empty. The scheduler sets a task
 * with one held type, a repeated request asks for a target as long as there is none, and the
 * search answers it.
 */
#include "npc/carriers/storing.h"

#include <vector>

#include "npc/movement_target.h"

namespace npc {

void CarrierScheduleResourceStoring::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [carrier, load] : _carrier) {
    // The building's helper keeps its load, since it delivers to the building instead.
    if (load.InventoryComponent->HasFreeSpace(1) || IsBuildingHelper(carrier)) continue;
    std::vector<int> held;
    for (const auto& [type, amount] : load.InventoryComponent->GetResources()) {
      if (amount > 0) held.push_back(type);
    }
    // No free space need not mean a load, and with nothing held there is no type to draw.
    if (!held.empty()) carrier.Set(CarrierHasStoringTask{held[_random.Range(0, static_cast<int>(held.size()))]});
  }
}

void CarrierTryToFindTargetRepeatedly::Run() {
  if (_gameplay.IsEmpty()) return;
  for (const ecs::Entity carrier : _gathering.Entities()) carrier.Get<CarrierSearchForGatherTargetSignal>();
  for (const ecs::Entity carrier : _storing.Entities()) carrier.Get<CarrierSearchForStorageTargetSignal>();
  for (const ecs::Entity carrier : _dumping.Entities()) carrier.Get<CarrierSearchForGarbageDumpingTargetSignal>();
}

void CarrierFinishStoringStep::Run() {
  if (_gameplay.IsEmpty()) return;
  for (const ecs::Entity carrier : _carrier.Entities()) {
    if (mechanic::InventoryOf(carrier).IsEmpty()) EndTask<CarrierHasStoringTask>(carrier);
  }
}

void CarrierSearchForStoringTarget::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [carrier, task, load, view] : _carriers) {
    if (load.InventoryComponent->IsEmpty()) continue;
    for (const ecs::Entity storage : _employeesCanPutStorages.Entities()) {
      // Only the type is asked about here, not whether the storage has room.
      if (mechanic::InventoryOf(storage).HasSkillToGather(task.ResourceTypeId))
        carrier.Set(SetMovementTargetSignal{storage});
    }
  }
}

}  // namespace npc
