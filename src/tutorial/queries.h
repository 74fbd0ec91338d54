// The questions that steps and waits ask of the level. A level that lacks the thing answers no.
#pragma once

#include "game/buildings/building.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/zones/unlockable.h"

namespace tutorial {

// The first member that passes the test, or the null entity.
ecs::Entity FirstWhere(const ecs::FilterBase& members, const auto& test) {
  for (const ecs::Entity member : members.Entities()) {
    if (test(member)) return member;
  }
  return {};
}

bool AnyInventory(const ecs::FilterBase& holders, const auto& test) {
  return FirstWhere(holders, [&](ecs::Entity holder) { return test(mechanic::InventoryOf(holder)); }).IsAlive();
}

bool AnyBuilding(const ecs::FilterBase& sites, const auto& test) {
  return FirstWhere(sites, [&](ecs::Entity site) { return test(*site.Get<game::BuildingSite>().BuildingComponent); })
      .IsAlive();
}

bool AnyIsEmpty(const ecs::FilterBase& holders);
bool AnyHolds(const ecs::FilterBase& holders, int resourceTypeId, int amount);

// Over all stages, counting only what has landed.
bool AnyHasReceived(const ecs::FilterBase& sites, int resourceTypeId, int amount);

// The first holder that may hold the type, or the null entity.
ecs::Entity HolderFor(const ecs::FilterBase& holders, int resourceTypeId);

// The first of these unlock zones with that id, or the null entity.
ecs::Entity ZoneOf(const ecs::FilterBase& zones, int unlockableId);

}  // namespace tutorial
