/*
 * Registers ResourcesConfig, the one type added here, with the given type registry.
 */
#include "mechanic/resources/types.h"

#include "engine/content/registry.h"
#include "mechanic/resources/resources_config.h"

namespace mechanic {

void RegisterResourceTypes(engine::TypeRegistry& types) { types.Add<ResourcesConfig>(); }

}  // namespace mechanic
