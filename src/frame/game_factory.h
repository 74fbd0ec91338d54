// The service that copies templates into the scene and binds them to new entities. Systems have it injected; scene
// components find it in the app container.
#pragma once

#include "ecs/ecs.h"
#include "engine/core/math.h"
#include "frame/static_data.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace mechanic {
class ResourcesConfig;
}  // namespace mechanic

namespace frame {

class IService {
 public:
  virtual ~IService() = default;
};

class ISpawnService : public IService {
 public:
  // The world in which it makes its entities from now on.
  virtual void BindWorld(ecs::World& world) = 0;
};

// Placements are in the world. What has no record is not spawned, and the result is null.
class IGameFactory : public ISpawnService {
 public:
  virtual ecs::Entity SpawnResourceUnit(int resourceTypeId, engine::Vec3 spawnPosition,
                                        const mechanic::ResourcesConfig& resourcesConfig,
                                        engine::Quat spawnRotation) = 0;

  // The effect plays once and is destroyed when it stops, unless the pool takes it over. It is no level entity.
  virtual engine::ParticleSystem* SpawnParticle(ParticleType particleType, engine::Vec3 spawnPosition,
                                                engine::Quat spawnRotation) = 0;

  virtual ecs::Entity SpawnCarrier(CarrierType carrierType, engine::Vec3 transformPosition,
                                   engine::Quat transformRotation) = 0;

  virtual void SpawnBuilding(int buildingNumber, engine::Vec3 transformPosition, engine::Quat transformRotation) = 0;
};

}  // namespace frame
