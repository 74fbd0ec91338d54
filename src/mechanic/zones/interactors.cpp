/*
 * Copies the settings of scene components onto their entities as plain data, by which the zone
 * systems then find interactors and shapes, and measures the radius of a sphere in the world.
 */
#include "mechanic/zones/interactors.h"

#include <algorithm>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/scene/or_own.h"

namespace mechanic {

void ZoneInteractorComponent::Describe(engine::Fields& fields) {
  fields("interactionSpeedUpgradeType", interactionSpeedUpgradeType);
}

void ZoneInteractorComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(ZoneInteractor{interactionSpeedUpgradeType});
}

void ColliderRef::Describe(engine::Fields& fields) { fields("objectCollider", objectCollider); }

void ColliderRef::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(engine::OrOwn(objectCollider, *this), *this, "objectCollider");
}

void ColliderRef::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(ColliderComponent{engine::OrOwn(objectCollider, *this)});
}

float PhysicsExtensions::GetScaledRadius(const engine::SphereCollider& sphere) {
  constexpr float kSmallestRadius = 0.00001F;
  const engine::Vec3 scale = glm::abs(sphere.Owner().Scale());
  // The largest axis decides: radius 0.5 at scale (1, 2, -3) gives 1.5. The lower bound keeps a
  // sphere scaled to 0 from getting a radius of 0.
  return std::max(std::abs(sphere.radius * std::max({scale.x, scale.y, scale.z})), kSmallestRadius);
}

void MovingUnitConfig::Describe(engine::Fields& fields) { fields("maximumMovementSpeed", maximumMovementSpeed); }

}  // namespace mechanic
