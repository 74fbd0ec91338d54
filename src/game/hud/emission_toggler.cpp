/*
 * Starts and stops a particle effect, and puts a handle to the component on its entity for systems
 * to use. _isActive keeps the last order given, so that ToggleEmission can drop repeats.
 */
#include "game/hud/emission_toggler.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"

namespace game {

void ParticleEmissionTogglerComponent::Describe(engine::Fields& fields) { fields("particle", particle); }

void ParticleEmissionTogglerComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(particle, *this, "particle");
}

void ParticleEmissionTogglerComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(ParticleEmissionToggler{*this});
  // Called directly, because ToggleEmission(false) would return early while _isActive is still
  // false.
  StopEmit();
}

void ParticleEmissionTogglerComponent::StartEmit() {
  _isActive = true;
  particle->Play();
}

void ParticleEmissionTogglerComponent::StopEmit() {
  _isActive = false;
  particle->Stop();
}

void ParticleEmissionTogglerComponent::ToggleEmission(bool isActive) {
  if (isActive == _isActive) return;
  if (isActive) {
    StartEmit();
  } else {
    StopEmit();
  }
}

}  // namespace game
