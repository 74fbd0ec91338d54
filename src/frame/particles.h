// Particle effects on request: a parked effect of the type is reused, and an extra one is made when none is free.
#pragma once

#include "ecs/ecs.h"
#include "engine/core/math.h"
#include "frame/game_factory.h"
#include "frame/object_pooling.h"
#include "frame/static_data.h"
#include "frame/view.h"

namespace frame {

// A request. The placement is in the world.
struct ShowParticleSignal {
  frame::ParticleType ParticleType = frame::ParticleType::None;
  engine::Vec3 SpawnPosition{};
  engine::Quat SpawnRotation = engine::kIdentity;
};

// Asks for the effect where the object stands now, turned as it is.
void ShowParticleAt(ecs::World& world, ParticleType type, const engine::SceneObject& place);

// The entity is an effect of that type.
struct VFXParticle {
  frame::ParticleType ParticleType = frame::ParticleType::None;
};

// Where an entity shows its effect.
struct ParticleSpawner {
  ParticleType ParticleTypeToSpawn = ParticleType::None;
  engine::Ref<engine::SceneObject> SpawnTransform;
};

// When the effect on its object stops, a pool-managed entity asks to be parked and any other is destroyed.
class VFXParticleComponent final : public ViewComponent {
 public:
  ParticleType particleType = ParticleType::None;

  void Describe(engine::Fields& fields) override;
  void EntityInit(ecs::Entity ecsEntity, ecs::World& ecsWorld, bool parentOnScene) override;

 private:
  void OnParticleSystemStopped() const;

  ecs::Entity _entity;
};

class ParticleSpawnerComponent final : public ViewComponent {
 public:
  ParticleType particleTypeToSpawn = ParticleType::None;

  void Describe(engine::Fields& fields) override;
  void EntityInit(ecs::Entity ecsEntity, ecs::World& ecsWorld, bool parentOnScene) override;
};

class ShowParticle final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  engine::ParticleSystem* TakeParked(const ShowParticleSignal& request);

  ecs::Filter<ShowParticleSignal> _signal{this};
  ecs::Filter<VFXParticle, InPool> _particlesInPool{this};
  ecs::Service<IGameFactory> _factory{this};
  ecs::Service<IObjectPooling> _objectPooling{this};
};

}  // namespace frame
