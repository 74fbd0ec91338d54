/*
 * Binds walkers, approach points and the level's ground to their entities, and rebuilds the ground
 * on request. The tuning in NavigationConfig is written to the agent and partly copied into
 * Navigation, where it remains when the agent's own values change. A bake is requested by putting
 * BakeNavMeshTag on an entity; BakeNavMesh answers through NavMeshBaker, which leads back to the
 * component that has the surfaces.
 */
#include "mechanic/zones/navigation.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"

namespace mechanic {

void NavigationConfig::Describe(engine::Fields& fields) {
  fields("stoppingDistance", stoppingDistance);
  fields("maxMovementSpeedWithoutUpgrades", maxMovementSpeedWithoutUpgrades);
  fields("movementAcceleration", movementAcceleration);
  fields("onStairsSpeed", onStairsSpeed);
}

void NavigationConfig::Validate(engine::ContentCheck& check) const {
  // These two must be above 0, while a stopping distance of 0 is allowed.
  check.Expect(maxMovementSpeedWithoutUpgrades > 0 && movementAcceleration > 0, *this,
               "a walker needs a speed and an acceleration");
}

void NavigationComponent::Describe(engine::Fields& fields) {
  fields("agent", agent);
  fields("navigationConfig", navigationConfig);
}

void NavigationComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(agent, *this, "agent");
  check.ExpectSet(navigationConfig, *this, "navigationConfig");
}

void NavigationComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  InitAgent();
  // The acceleration goes to the agent alone and is not among the values kept here.
  entity.Set(Navigation{agent, navigationConfig->stoppingDistance, navigationConfig->maxMovementSpeedWithoutUpgrades,
                        navigationConfig->onStairsSpeed});
}

void NavigationComponent::InitAgent() const {
  agent->stoppingDistance = navigationConfig->stoppingDistance;
  agent->speed = navigationConfig->maxMovementSpeedWithoutUpgrades;
  agent->acceleration = navigationConfig->movementAcceleration;
  agent->updateUpAxis = false;
}

void MovementTargetsForNPCComponent::Describe(engine::Fields& fields) {
  fields("clientTargetTransform", clientTargetTransform);
  fields("carrierTargetTransform", carrierTargetTransform);
}

void MovementTargetsForNPCComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(MovementTargetsForNPC{clientTargetTransform, carrierTargetTransform});
}

void NavMeshBakerComponent::Describe(engine::Fields& fields) { fields("navMeshes", navMeshes); }

void NavMeshBakerComponent::Validate(engine::ContentCheck& check) const {
  check.Expect(!navMeshes.empty(), *this, "`navMeshes` is empty");
}

void NavMeshBakerComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(NavMeshBaker{this});
  entity.Get<BakeNavMeshTag>();
}

void NavMeshBakerComponent::BuildNavMeshes() const {
  for (const auto& surface : navMeshes) surface->BuildNavMesh();
}

void BakeNavMesh::Run() {
  // Without a baker the tags stay where they are, so a request made before the level is bound is
  // served in a later pass.
  if (_bakeTag.IsEmpty() || _baker.IsEmpty()) return;

  // One bake serves all the requests of a pass: when a level is placed, every upgrader makes one.
  for (auto [level, baker] : _baker) baker.Baker->BuildNavMeshes();
  // A tag left in place would bake the ground again in the next pass.
  for (const ecs::Entity request : _bakeTag.Entities()) request.Remove<BakeNavMeshTag>();
}

}  // namespace mechanic
