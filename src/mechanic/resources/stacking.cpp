/*
 * Keeps a holder's stack and its piles in step when a unit joins or leaves. The stack decides
 * whether a unit can be put or taken, and the piles follow. A holder without piles still works, as
 * the cell steps are then skipped.
 */
#include "mechanic/resources/stacking.h"

#include "mechanic/resources/piles.h"
#include "mechanic/resources/snapping.h"
#include "mechanic/resources/stack.h"

namespace mechanic {
namespace {

void FreeCell(ecs::Entity holder, const ResourceUnit& unit) {
  if (IResourceStorageVisualization* piles = FindPiles(holder)) piles->DeallocateStorageCell(unit.ResourceGUID);
}

}  // namespace

ecs::Entity TakeResourceFromStorage(ecs::Entity holder, int resourceTypeId) {
  IResourceStorage* stack = FindStack(holder);
  const ecs::Entity unitEntity = stack != nullptr ? stack->TakeResourceOfType(resourceTypeId) : ecs::Entity{};
  if (!unitEntity.IsAlive()) return {};
  // The cell is found by guid, so the unit's data is read while the entity is known to be alive.
  FreeCell(holder, unitEntity.Get<ResourceUnit>());
  Unseat(unitEntity);
  return unitEntity;
}

bool PutResourceToTargetStorage(ecs::Entity holder, const ResourceUnit& unit, ecs::Entity unitEntity) {
  IResourceStorage* stack = FindStack(holder);
  // Room is tested here because PutResource itself doesn't.
  if (stack == nullptr || !stack->HasSpace()) return false;
  stack->PutResource(unit, unitEntity);
  if (IResourceStorageVisualization* piles = FindPiles(holder)) piles->AllocateStorageCell(unit);
  return true;
}

void RemoveResourceFromStorage(ecs::Entity holder, const ResourceUnit& unit, ecs::Entity unitEntity) {
  IResourceStorage* stack = FindStack(holder);
  const bool wasListed = stack != nullptr && stack->RemoveResource(unit.ResourceGUID);
  FreeCell(holder, unit);
  // A unit that wasn't on this stack may be seated elsewhere, so it isn't detached.
  if (wasListed && unitEntity.IsAlive()) Unseat(unitEntity);
}

}  // namespace mechanic
