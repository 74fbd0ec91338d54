/*
 * Hands the registry the navigation component types in one AddAll call; a new one joins its type
 * list.
 */
#include "engine/navigation/types.h"

#include "engine/content/registry.h"
#include "engine/navigation/agent.h"
#include "engine/navigation/link.h"
#include "engine/navigation/obstacle.h"
#include "engine/navigation/surface.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& types) {
  types.AddAll<NavMeshSurface, NavMeshObstacle, NavMeshLink, NavMeshAgent>();
}

}  // namespace engine
