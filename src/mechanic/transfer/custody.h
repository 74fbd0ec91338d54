// Whose a unit is. A holder has a unit from the moment it is booked to it until it is handed on: its counter includes
// the unit's amount, and the unit carries `BelongsTo` that holder, whether it lies in the stack, is in the air or goes
// through a machine. The counter, the stack, the pile cell and `BelongsTo` change here together, and nowhere else.
#pragma once

#include "ecs/ecs.h"
#include "mechanic/resources/unit.h"

namespace mechanic {

// The newest landed unit of the type, off the holder's stack and pile but still the holder's, counted and all. The
// null entity if it has none.
ecs::Entity WithdrawUnit(ecs::Entity holder, int resourceTypeId);

// The unit is nobody's any more: out of its holder's counter, stack and pile. Does nothing for a unit that has no
// holder.
void ReleaseUnit(ecs::Entity unitEntity);

// The unit becomes the holder's: into its counter, unless `isCounted` says that the counter includes it already, and
// onto its stack and pile when they have room. Money for the player is the wallet's once it is on its way, and anything
// for a garbage collector stays its giver's until it lands there.
void BookUnit(ecs::Entity unitEntity, ecs::Entity holder, bool isCounted = false);

// Counted as the holder's, with a pile cell to aim for, but on its stack only once it is put there: a unit that is
// still on its way by other means than a flight.
void PromiseUnit(ecs::Entity unitEntity, ecs::Entity holder);

// A new unit for the holder, which appears and flies there from the next pass but is counted there from now on.
void OrderUnit(ecs::World& world, int resourceTypeId, engine::Ref<engine::SceneObject> spawnPosition,
               ecs::Entity holder);

// From whoever has the unit to the target, which may be the null entity for nobody.
void HandOverUnit(ecs::Entity unitEntity, ecs::Entity target);

// The unit's holder, or the null entity.
ecs::Entity HolderOf(ecs::Entity unitEntity);

using HeldUnits = ecs::Filter<ResourceUnit, BelongsTo>;

// What the holder has of the type in units, wherever they are: the amount that its counter should show.
int AmountHeld(const HeldUnits& units, ecs::Entity holder, int resourceTypeId);

}  // namespace mechanic
