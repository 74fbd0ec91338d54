// View components that put an object's body, and the contacts that it makes, onto its entity.
#pragma once

#include <memory>

#include "engine/physics/rigidbody.h"
#include "frame/view.h"

namespace shell {

struct RigidbodyComponent {
  engine::Ref<engine::Rigidbody> Rigidbody;
};

// These two hold the latest contact that began, until the end of the list.
struct Triggered {
  engine::Ref<engine::Collider> Collider;
  ecs::Entity Other;  // null if the other object belongs to no entity
};

struct Collidied {
  engine::Collision Collision;
  ecs::Entity Other;
};

class RigidbodyRef final : public frame::ViewComponent {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity ecsEntity, ecs::World& ecsWorld, bool parentOnScene) override;

 private:
  engine::Ref<engine::Rigidbody> _rb;  // the body of its own object if not set
};

class TriggerListener final : public frame::EntityListener, public engine::ContactListener {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

class CollisionListener final : public frame::EntityListener, public engine::ContactListener {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
};

// An empty group, named after the asset. The contacts are removed at the end of its list.
class UPhysicsProvider final : public engine::Asset, public frame::ISystemsProvider {
 public:
  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override;
};

}  // namespace shell
