#include "shell/input/types.h"

#include "engine/content/registry.h"
#include "shell/input/physics_bridges.h"

namespace shell {

void RegisterInputTypes(engine::TypeRegistry& types) {
  types.AddAll<RigidbodyRef, TriggerListener, CollisionListener, UPhysicsProvider>();
}

}  // namespace shell
