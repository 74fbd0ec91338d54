/*
 * Works out in each run whether markers should show, from how full an inventory is or how near two
 * entities are, and passes the answer to Notifications::ToggleAll. No state is kept here: the
 * markers themselves ignore an answer that hasn't changed.
 */
#include "game/hud/marker_rules.h"

namespace game {
namespace {

bool IsFull(const mechanic::ResourceInventory& inventory) { return !inventory.InventoryComponent->HasFreeSpace(1); }

// The comparison is strict, so at exactly `distance` the answer is no.
bool AreCloserThan(ecs::Entity a, ecs::Entity b, float distance) {
  return glm::distance(frame::PositionOf(a), frame::PositionOf(b)) < distance;
}

template <class Storages>
void MarkFull(const Storages& storages) {
  for (auto [storage, markers, inventory] : storages) markers.ToggleAll(IsFull(inventory));
}

}  // namespace

void TransformerStorageFull::Run() {
  MarkFull(_inputs);
  MarkFull(_outputs);
  MarkFull(_moneyStorages);
}

void PlayerFullInventoryNotification::Run() {
  for (auto [player, markers, inventory, view] : _players) {
    // Fullness is tested first, which spares the search through storages and drops while there is
    // room.
    markers.ToggleAll(IsFull(inventory) && HasSomethingInReach(player));
  }
}

bool PlayerFullInventoryNotification::HasSomethingInReach(ecs::Entity player) const {
  const float reach = _config->resourceCollectionFromGroundRadius;
  for (auto [storage, inventory, view] : _storages) {
    // An empty storage offers nothing to pick up, so it doesn't count however near it is.
    if (!inventory.InventoryComponent->IsEmpty() && AreCloserThan(player, storage, reach)) return true;
  }
  for (const ecs::Entity drop : _groundStorages.Entities()) {
    if (AreCloserThan(player, drop, reach)) return true;
  }
  return false;
}

void PlayerCloseUpgradeButtonNotification::Run() {
  for (auto [machine, markers, transformer, view] : _transformers) {
    for (const ecs::Entity player : _players.Entities()) {
      markers.ToggleAll(AreCloserThan(player, machine, transformer.DistanceToPlayerToShowUpgradeNotification));
    }
  }
}

}  // namespace game
