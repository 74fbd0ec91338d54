/*
 * Rids idle carriers of loads that nothing takes: a held type that no storage accepts earns a
 * dumping task, a search signal then sends the carrier to a garbage collector, and the task ends
 * in a pass where a loss has left the carrier empty.
 */
#include "npc/carriers/dumping.h"

#include "npc/movement_target.h"

namespace npc {

void CarrierScheduleGarbageDumping::Run() {
  for (auto [carrier, load] : _carriers) {
    for (const auto& [type, amount] : load.InventoryComponent->GetResources()) {
      if (amount > 0 && !CanBeStored(type)) carrier.Get<CarrierHasGarbageDumpingTask>();
    }
  }
}

bool CarrierScheduleGarbageDumping::CanBeStored(int resourceTypeId) const {
  for (auto [storage, stock] : _storages) {
    if (stock.InventoryComponent->HasSkillToGather(resourceTypeId)) return true;
  }
  return false;
}

void CarrierSearchForGarbageDumpingTarget::Run() {
  // Without an unlocked collector the task stays, and the carrier simply gets no target in this
  // pass.
  if (_gameplay.IsEmpty() || _collectors.IsEmpty()) return;
  for (const ecs::Entity carrier : _carriers.Entities()) carrier.Set(SetMovementTargetSignal{_collectors.First()});
}

void CarrierFinishGarbageDumpingStep::Run() {
  if (_gameplay.IsEmpty()) return;
  for (const ecs::Entity carrier : _carriers.Entities()) {
    if (mechanic::InventoryOf(carrier).IsEmpty()) EndTask<CarrierHasGarbageDumpingTask>(carrier);
  }
}

}  // namespace npc
