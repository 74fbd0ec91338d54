/*
 * Ties scene objects to entities in both directions: spawning puts an EntityRef on the object and
 * an EngineView on the entity, which EntityOf() and ObjectOf() then read. Allocate() copies an
 * object and spawns the copy, while Spawn() binds the object it is on, initialises the components
 * and then removes the element.
 */
#include "frame/view.h"

#include <limits>

#include "engine/content/fields.h"
#include "engine/core/log.h"

namespace frame {

void EngineView::OnRemoved() const {
  if (SceneObject) SceneObject->Destroy();
}

void ViewElement::Describe(engine::Fields& fields) { fields("components", _components); }

ViewElement::ComponentList ViewElement::Components() const {
  if (_components) return *_components;
  const auto own = Owner().GetComponents<ViewComponent>();
  return {own.begin(), own.end()};
}

void ViewElement::Spawn(ecs::Entity entity, ecs::World& world) {
  OnSpawn(entity, world);
  // Runs after OnSpawn(), so the components find the entity already bound to its object.
  for (const auto& component : Components()) {
    if (component) component->EntityInit(entity, world, true);
  }
  Destroy();
}

void ViewElement::Allocate(ecs::Entity entity, ecs::World& world) {
  // Works on a copy, so the original keeps its ViewElement and can be allocated again.
  engine::Instantiate(Owner()).RequireComponent<ViewElement>().Spawn(entity, world);
}

void ViewElement::OnSpawn(ecs::Entity entity, ecs::World& /*world*/) {
  Owner().AddComponent<EntityRef>().Entity = entity;
  entity.Set(EngineView{Owner(), Owner()});
}

std::unique_ptr<ecs::SystemGroup> ViewHubProvider::GetSystems(ecs::World& world, ecs::SystemGroup& /*endFrame*/,
                                                              ecs::SystemGroup& /*mainSystems*/) {
  return std::make_unique<ecs::SystemGroup>(world, Name());
}

ecs::Entity EntityOf(const engine::SceneObject& object) {
  // Searches up the hierarchy, so a child object yields the entity of the parent it belongs to.
  const auto* reference = object.GetComponentInParent<EntityRef>();
  return reference != nullptr ? reference->Entity : ecs::Entity();
}

engine::SceneObject& ObjectOf(ecs::Entity entity) {
  const auto* view = entity.Find<EngineView>();
  if (view == nullptr) engine::Fail("An entity that {} has no scene object", entity.IsAlive() ? "is unbound" : "ended");
  return *view->Transform;
}

engine::Vec3 PositionOf(ecs::Entity entity) { return ObjectOf(entity).Position(); }

ecs::Entity Nearest(const ecs::FilterBase& candidates, engine::Vec3 position,
                    const std::function<bool(ecs::Entity)>& accept) {
  ecs::Entity nearest;
  float least = std::numeric_limits<float>::infinity();
  for (const ecs::Entity candidate : candidates.Entities()) {
    // Asked before the distance, so `accept` can keep out entities without a scene object, on
    // which PositionOf() fails.
    if (accept && !accept(candidate)) continue;
    const float distance = glm::distance(PositionOf(candidate), position);
    // On a tie the earlier candidate stays.
    if (distance >= least) continue;
    least = distance;
    nearest = candidate;
  }
  return nearest;
}

}  // namespace frame
