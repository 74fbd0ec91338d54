// A switch for a particle effect that belongs to a bound object.
#pragma once

#include "engine/particles/particle_system.h"
#include "frame/view.h"

namespace game {

// The effect is stopped when the object is bound.
class ParticleEmissionTogglerComponent final : public frame::ViewComponent {
 public:
  engine::Ref<engine::ParticleSystem> particle;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  void StartEmit();
  void StopEmit();
  void ToggleEmission(bool isActive);  // acts only on a change

 private:
  bool _isActive = false;
};

struct ParticleEmissionToggler {
  engine::Ref<ParticleEmissionTogglerComponent> View;
};

}  // namespace game
