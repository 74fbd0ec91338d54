/*
 * Adds the four collider types and the rigidbody to the type registry it is given.
 */
#include "engine/physics/types.h"

#include "engine/content/registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.AddAll<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody>();
}

}  // namespace engine
