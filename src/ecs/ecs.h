// The entity-component-system framework: worlds, entities, filters, systems and their groups.
#pragma once

#include "ecs/filter.h"
#include "ecs/system.h"
#include "ecs/system_group.h"
#include "ecs/world.h"
