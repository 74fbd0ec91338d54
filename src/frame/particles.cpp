/*
 * Turns show requests into playing effects. A request first looks for a parked effect of its type
 * and falls back on the factory; when the effect stops, its view component has the entity parked
 * again or destroyed, which closes the cycle.
 */
#include "frame/particles.h"

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"

namespace frame {

void ShowParticleAt(ecs::World& world, ParticleType type, const engine::SceneObject& place) {
  // The placement is copied now, so the object may move or vanish before the request is served.
  world.NewEntity(ShowParticleSignal{type, place.Position(), place.Rotation()});
}

void VFXParticleComponent::Describe(engine::Fields& fields) { fields("particleType", particleType); }

void VFXParticleComponent::EntityInit(ecs::Entity ecsEntity, ecs::World& /*ecsWorld*/, bool /*parentOnScene*/) {
  // Kept for the stop callback, which gets no entity passed in.
  _entity = ecsEntity;
  ecsEntity.Set(VFXParticle{particleType});
  Owner().RequireComponent<engine::ParticleSystem>().Stopped.Subscribe(*this, [this] { OnParticleSystemStopped(); });
}

void VFXParticleComponent::OnParticleSystemStopped() const {
  if (_entity.Has<PooledEntityTag>()) {
    // Only a request: ReturnToObjectPool does the parking when its list runs.
    _entity.Get<PutToPoolTag>();
  } else {
    _entity.Destroy();
  }
}

void ParticleSpawnerComponent::Describe(engine::Fields& fields) { fields("particleTypeToSpawn", particleTypeToSpawn); }

void ParticleSpawnerComponent::EntityInit(ecs::Entity ecsEntity, ecs::World& /*ecsWorld*/, bool /*parentOnScene*/) {
  ecsEntity.Set(ParticleSpawner{particleTypeToSpawn, Owner()});
}

void ShowParticle::Run() {
  for (auto [entity, request] : _signal) {
    if (request.ParticleType == ParticleType::None) continue;
    engine::ParticleSystem* effect = TakeParked(request);
    if (effect == nullptr) {
      // Nothing here tags the extra effect as pooled, so it does not join the stock by itself.
      effect = _factory->SpawnParticle(request.ParticleType, request.SpawnPosition, request.SpawnRotation);
    }
    if (effect != nullptr) effect->Play();
  }
}

engine::ParticleSystem* ShowParticle::TakeParked(const ShowParticleSignal& request) {
  for (auto [parked, particle] : _particlesInPool) {
    if (particle.ParticleType != request.ParticleType) continue;
    // Take removes InPool, which this filter requires, so the next request has to find another
    // effect. Returning below also ends the walk over the filter just changed.
    engine::SceneObject& object = _objectPooling->Take(parked);
    object.SetPosition(request.SpawnPosition);
    object.SetRotation(request.SpawnRotation);
    // Switched on only after placing, so that it never shows at the parking position.
    object.SetActive(true);
    return &object.RequireComponent<engine::ParticleSystem>();
  }
  return nullptr;
}

}  // namespace frame
