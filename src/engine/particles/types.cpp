/*
 * Adds the particle system to the registry of content types.
 */
#include "engine/particles/types.h"

#include "engine/content/registry.h"
#include "engine/particles/particle_system.h"

namespace engine {

void RegisterParticleTypes(TypeRegistry& types) { types.Add<ParticleSystem>(); }

}  // namespace engine
