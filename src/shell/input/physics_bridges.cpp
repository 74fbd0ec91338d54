/*
 * Carries bodies and contacts from the physics side onto entities, where systems can filter for
 * them. The body is set once, at the entity's initialisation, and a contact whenever one begins.
 */
#include "shell/input/physics_bridges.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/scene/or_own.h"

namespace shell {

void RigidbodyRef::Describe(engine::Fields& fields) { fields("rb", _rb); }

void RigidbodyRef::Validate(engine::ContentCheck& check) const {
  // Resolves the body just as EntityInit does, so an unset `rb` passes if the object has a body
  // itself.
  check.ExpectSet(engine::OrOwn(_rb, *this), *this, "rb");
}

void RigidbodyRef::EntityInit(ecs::Entity ecsEntity, ecs::World& /*ecsWorld*/, bool /*parentOnScene*/) {
  ecsEntity.Set(RigidbodyComponent{engine::OrOwn(_rb, *this)});
}

void TriggerListener::OnTriggerEnter(engine::Collider& other) {
  // A contact can come when the entity is already gone.
  if (Entity.IsAlive()) Entity.Set(Triggered{other, frame::EntityOf(other.Owner())});
}

void CollisionListener::OnCollisionEnter(const engine::Collision& collision) {
  if (Entity.IsAlive()) Entity.Set(Collidied{collision, frame::EntityOf(collision.Other->Owner())});
}

std::unique_ptr<ecs::SystemGroup> UPhysicsProvider::GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                                               ecs::SystemGroup& /*mainSystems*/) {
  // Removed in the shared end group, not in this one, so that later systems still see the
  // contacts.
  endFrame.AddRemoval<Collidied>().AddRemoval<Triggered>();
  return std::make_unique<ecs::SystemGroup>(world, Name());
}

}  // namespace shell
