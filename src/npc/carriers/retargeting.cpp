/*
 * Reacts to changes at the storage that a carrier is heading for. A locked target is taken away at
 * once, whereas one that ran empty or full only brings a search signal, and the old target stays
 * until something replaces it.
 */
#include "npc/carriers/retargeting.h"

#include "mechanic/zones/zone.h"

namespace npc {

void CarrierForgetLockedTarget::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [carrier, target] : _carriers) {
    if (target.TargetEntity.Has<mechanic::LockedTag>()) carrier.Remove<mechanic::MovementTarget>();
  }
}

void CarrierTargetedGatheringStorageBecameEmpty::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [storage, stock, loss] : _storages) {
    // The filter holds just the storages that lost something, so one that has long been empty
    // raises no new search.
    if (!stock.InventoryComponent->IsEmpty()) continue;
    for (auto [carrier, task, target] : _carriers) {
      if (target.TargetEntity == storage) carrier.Get<CarrierSearchForGatherTargetSignal>();
    }
  }
}

void CarrierTargetedStoringStorageBecameFull::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [storage, stock, gain] : _storages) {
    for (auto [carrier, task, target] : _carriers) {
      if (target.TargetEntity == storage && !stock.InventoryComponent->HasSpaceFor(task.ResourceTypeId, 1)) {
        carrier.Get<CarrierSearchForStorageTargetSignal>();
      }
    }
  }
}

}  // namespace npc
