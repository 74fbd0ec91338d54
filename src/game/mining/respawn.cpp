/*
 * Brings depleted minables back in two stages that talk through components on the entity.
 * RespawnTimer raises RespawnSignal once the time has run out, and TrackEmployeeInRespawnZone sets
 * or clears EmployeeInZoneTag. RespawnMinables and RespawnMinableParticle then act on whatever has
 * the signal and lacks the tag, so both have to be settled before these two run. Restoring health
 * and time closes the cycle, because RespawnTimer then skips the minable until it is worn down
 * again.
 */
#include "game/mining/respawn.h"

#include <algorithm>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/scene/or_own.h"
#include "engine/tween/tween.h"

namespace game {

void MinableResourceRespawnComponent::Describe(engine::Fields& fields) {
  fields("respawnDuration", respawnDuration);
  fields("healthThresholdToAllowRespawn", healthThresholdToAllowRespawn);
}

void MinableResourceRespawnComponent::Validate(engine::ContentCheck& check) const {
  const auto* health = Owner().GetComponent<HealthComponent>();
  // The threshold must be strictly lower, since RespawnTimer skips only health above it: with 5 of
  // 5 a restored minable would start counting at once. Without a HealthComponent there is nothing
  // to compare, and the check passes.
  check.Expect(health == nullptr || healthThresholdToAllowRespawn < health->maxHealth, *this,
               "with that threshold it would respawn over and over at full health");
}

void MinableResourceRespawnComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  // The remaining time starts full, so the first respawn waits the whole duration too.
  entity.Set(MinableResourceRespawn{respawnDuration, respawnDuration, healthThresholdToAllowRespawn});
}

void SpawnBlockZoneComponent::Describe(engine::Fields& fields) { fields("zoneCollider", zoneCollider); }

void SpawnBlockZoneComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(Zone(), *this, "zoneCollider");
}

void SpawnBlockZoneComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(SpawnBlockZone{Zone()});
}

engine::Ref<engine::BoxCollider> SpawnBlockZoneComponent::Zone() const { return engine::OrOwn(zoneCollider, *this); }

void RespawnTimer::Run() {
  for (auto [minable, health, respawn] : _minables) {
    // Skipping leaves RemainingTime untouched. With a threshold of 0 the count runs only once the
    // health is gone.
    if (health.RemainingHealth > respawn.HealthThresholdToAllowRespawn) continue;
    if (frame::CountDown(respawn.RemainingTime, _time->DeltaTime)) minable.Get<RespawnSignal>();
  }
}

void TrackEmployeeInRespawnZone::Run() {
  // Outside play the tags stay as they were; the systems that read them stand still as well.
  if (_gameplay.IsEmpty()) return;
  _minerPositions.clear();
  for (auto [miner, view] : _miners) _minerPositions.push_back(view.Transform->Position());

  for (auto [minable, resource, zone] : _minables) {
    const engine::Bounds& bounds = zone.ZoneCollider->WorldBounds();
    // One miner inside is enough. With no miners the list is empty, any_of gives false and the tag
    // comes off.
    if (std::any_of(_minerPositions.begin(), _minerPositions.end(),
                    [&](engine::Vec3 position) { return bounds.Contains(position); })) {
      minable.Get<EmployeeInZoneTag>();
    } else {
      minable.Remove<EmployeeInZoneTag>();
    }
  }
}

void RespawnMinables::Run() {
  if (_gameplay.IsEmpty()) return;
  // Each step has a filter of its own, so a minable without a visual, a wall or an obstacle just
  // misses that step.
  AnimateOnGroundMinablesRespawn();
  RespawnGround();
  EnableMinableObstacles();
  RespawnData();
}

void RespawnMinables::AnimateOnGroundMinablesRespawn() const {
  for (auto [minable, visual] : _visuals) RespawnAnimation(visual.VisualTransform);
}

void RespawnMinables::RespawnGround() const {
  for (auto [minable, wall] : _walls) wall.GroundComponent->RespawnGround();
}

void RespawnMinables::EnableMinableObstacles() const {
  for (auto [minable, obstacles] : _obstacles) obstacles.SetEnabled(true);
}

void RespawnMinables::RespawnData() const {
  for (auto [minable, resource, health, respawn] : _minables) {
    ResetMinableData(resource, health, respawn);
    minable.Remove<DeadTag>();
  }
}

void RespawnMinables::RespawnAnimation(engine::Ref<engine::SceneObject> visual) const {
  engine::TweenScaleFrom(visual, engine::kHiddenScale, engine::kOne, _config->respawnAnimationDuration)
      .SetEase(_config->minableRespawnScaleCurve);
}

void RespawnMinables::ResetMinableData(MinableResource& resource, Health& health, MinableResourceRespawn& respawn) {
  resource.RemainingResourceUnitsCountToSpawn = resource.TotalResourceUnitsCountToSpawn;
  health.RemainingHealth = health.MaxHealth;
  // Without this the next wait would begin with the time already used up.
  respawn.RemainingTime = respawn.RespawnDuration;
}

void RespawnMinableParticle::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [minable, spawner] : _minables) {
    if (minable.Has<BreakableResourceGround>()) continue;
    frame::ShowParticleAt(GetWorld(), frame::ParticleType::ResourceRespawn, *spawner.SpawnTransform);
  }
}

}  // namespace game
