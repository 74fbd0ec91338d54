#include "shell/input/physics_bridges.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"

namespace shell {

void RigidbodyRef::Describe(engine::Fields& fields) { fields("rb", _rb); }

void RigidbodyRef::Validate(engine::ContentCheck& check) const { check.ExpectSet(Body(), *this, "rb"); }

void RigidbodyRef::EntityInit(ecs::Entity ecsEntity, ecs::World& /*ecsWorld*/, bool /*parentOnScene*/) {
  ecsEntity.Set(RigidbodyComponent{Body()});
}

engine::Ref<engine::Rigidbody> RigidbodyRef::Body() const {
  return _rb ? _rb.Get() : Owner().GetComponent<engine::Rigidbody>();
}

void TriggerListener::EntityInit(ecs::Entity ecsEntity, ecs::World& /*ecsWorld*/, bool /*parentOnScene*/) {
  Entity = ecsEntity;
}

void TriggerListener::OnTriggerEnter(engine::Collider& other) {
  if (Entity.IsAlive()) Entity.Set(Triggered{other, frame::EntityOf(other.Owner())});
}

void CollisionListener::EntityInit(ecs::Entity ecsEntity, ecs::World& /*ecsWorld*/, bool /*parentOnScene*/) {
  Entity = ecsEntity;
}

void CollisionListener::OnCollisionEnter(const engine::Collision& collision) {
  if (Entity.IsAlive()) Entity.Set(Collidied{collision, frame::EntityOf(collision.Other->Owner())});
}

std::unique_ptr<ecs::SystemGroup> UPhysicsProvider::GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                                               ecs::SystemGroup& /*mainSystems*/) {
  endFrame.AddRemoval<Collidied>().AddRemoval<Triggered>();
  return std::make_unique<ecs::SystemGroup>(world, Name());
}

}  // namespace shell
