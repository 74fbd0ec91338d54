// The content types of particle effects.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterParticleTypes(TypeRegistry& types);

}  // namespace engine
