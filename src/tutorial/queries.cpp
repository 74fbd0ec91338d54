/*
 * Answers questions about the level by searching a filter for the first entity that passes a test,
 * so nothing is cached between calls.
 */
#include "tutorial/queries.h"

namespace tutorial {

bool AnyIsEmpty(const ecs::FilterBase& holders) {
  return AnyInventory(holders, [](const mechanic::InventoryComponent& inventory) { return inventory.IsEmpty(); });
}

// One holder must have the whole amount: two with 3 each do not make 5.
bool AnyHolds(const ecs::FilterBase& holders, int resourceTypeId, int amount) {
  return AnyInventory(holders, [&](const mechanic::InventoryComponent& inventory) {
    return inventory.ResourceAmountOfType(resourceTypeId) >= amount;
  });
}

bool AnyHasReceived(const ecs::FilterBase& sites, int resourceTypeId, int amount) {
  return AnyBuilding(sites, [&](const game::BuildingComponent& building) {
    return building.GetFinishedCollection(resourceTypeId, game::BuildingComponent::kAllStages) >= amount;
  });
}

// Asks for the skill to gather the type, so a holder with none in stock still qualifies.
ecs::Entity HolderFor(const ecs::FilterBase& holders, int resourceTypeId) {
  return FirstWhere(holders,
                    [&](ecs::Entity holder) { return mechanic::InventoryOf(holder).HasSkillToGather(resourceTypeId); });
}

ecs::Entity ZoneOf(const ecs::FilterBase& zones, int unlockableId) {
  return FirstWhere(
      zones, [&](ecs::Entity zone) { return zone.Get<mechanic::UnlockableZoneTag>().UnlockableId == unlockableId; });
}

}  // namespace tutorial
