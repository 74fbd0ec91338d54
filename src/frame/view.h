// Binding scene objects to entities. Spawning a ViewElement links its object and an entity both ways and lets each
// ViewComponent copy its authored data onto the entity. From then on the entity owns the object.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ecs/ecs.h"
#include "engine/content/asset.h"
#include "engine/scene/scene_object.h"
#include "frame/systems_provider.h"

namespace frame {

// Both fields name the same object, which is destroyed when this component goes.
struct EngineView {
  engine::Ref<engine::SceneObject> SceneObject;
  engine::Ref<engine::SceneObject> Transform;

  void OnRemoved() const;
};

// An object outlasts its entity until the end of the frame, so check that the entity is alive.
class EntityRef final : public engine::Component {
 public:
  ecs::Entity Entity;
};

class ViewComponent : public engine::Component {
 public:
  // The entity already has its EngineView.
  virtual void EntityInit(ecs::Entity ecsEntity, ecs::World& ecsWorld, bool parentOnScene) = 0;
};

// A view component that only marks its entity: `class GrinderComponent final : public TagComponent<GrinderTag> {};`
template <class... Tags>
class TagComponent : public ViewComponent {
 public:
  void EntityInit(ecs::Entity ecsEntity, ecs::World& /*ecsWorld*/, bool /*parentOnScene*/) override {
    (ecsEntity.Get<Tags>(), ...);
  }
};

// A view component that passes the engine's events on to its entity, which is null until the object is bound.
class EntityListener : public ViewComponent {
 public:
  ecs::Entity Entity;

  void EntityInit(ecs::Entity ecsEntity, ecs::World& /*ecsWorld*/, bool /*parentOnScene*/) final { Entity = ecsEntity; }
};

class IUViewElement {
 public:
  virtual void Allocate(ecs::Entity entity, ecs::World& world) = 0;

 protected:
  ~IUViewElement() = default;
};

class ViewElement : public engine::Component, public IUViewElement {
 public:
  using ComponentList = std::vector<engine::Ref<ViewComponent>>;

  void Describe(engine::Fields& fields) override;

  // In the order in which they initialise the entity. With no list given: every view component of this object.
  ComponentList Components() const;
  void SetComponents(ComponentList components) { _components = std::move(components); }

  // Binds this object to the entity. The element then removes itself, at the end of the frame.
  void Spawn(ecs::Entity entity, ecs::World& world);

  // Spawns a copy of this object onto the entity.
  void Allocate(ecs::Entity entity, ecs::World& world) override;

 protected:
  // The binding itself. An override calls it first.
  virtual void OnSpawn(ecs::Entity entity, ecs::World& world);

 private:
  std::optional<ComponentList> _components;
};

// Elements with no data of their own, by which the factory tells apart the pieces of a carrier's template.
class CarrierTemplate final : public ViewElement {};
class TutorialHandTemplate final : public ViewElement {};

// An empty group, named after the asset.
class ViewHubProvider final : public engine::Asset, public ISystemsProvider {
 public:
  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override;
};

// The entity bound to the object or to its nearest bound ancestor; the null entity if there is none.
ecs::Entity EntityOf(const engine::SceneObject& object);

// The entity's object, and where that stands in the world. Both throw if it has none.
engine::SceneObject& ObjectOf(ecs::Entity entity);
engine::Vec3 PositionOf(ecs::Entity entity);

// Of the members that `accept` lets through, the one whose object stands nearest in a straight line; the earlier of
// two at the same distance, and the null entity if there is none.
ecs::Entity Nearest(const ecs::FilterBase& candidates, engine::Vec3 position,
                    const std::function<bool(ecs::Entity)>& accept = {});

}  // namespace frame
