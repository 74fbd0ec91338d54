// A unit joins a holder's stack and pile together, and leaves both together. Whose it is and what is counted are
// custody's, the only caller.
#pragma once

#include "ecs/ecs.h"
#include "mechanic/resources/unit.h"

namespace mechanic {

// The newest landed unit of the type, off the stack and the pile and out of its cell; the null entity if there is
// none.
ecs::Entity TakeResourceFromStorage(ecs::Entity holder, int resourceTypeId);

// Lists the unit and gives it a cell, if the holder has a stack with room. False if it has none.
bool PutResourceToTargetStorage(ecs::Entity holder, const ResourceUnit& unit, ecs::Entity unitEntity);

// Off the stack, landed or not, and off the pile. A unit that was listed leaves its cell too.
void RemoveResourceFromStorage(ecs::Entity holder, const ResourceUnit& unit, ecs::Entity unitEntity);

}  // namespace mechanic
