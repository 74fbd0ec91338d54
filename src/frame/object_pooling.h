// The object pool: parks the scene objects of pool-managed entities, switched off and far away, and hands them out
// again. A parked entity stays alive with all its components.
#pragma once

#include <memory>

#include "ecs/ecs.h"
#include "engine/scene/scene_object.h"
#include "frame/game_factory.h"
#include "frame/static_data.h"

namespace frame {

struct PooledEntityTag {};    // parked instead of destroyed
struct PooledParticleTag {};  // parked under "ParticlePool"
struct InPool {};             // parked now
struct PutToPoolTag {};       // asks to be parked

struct TimedPutToPool {
  float PutTime = 0;  // seconds until it is parked
};

class IObjectPooling {
 public:
  virtual ~IObjectPooling() = default;

  // An entity that has no scene object is destroyed instead.
  virtual void Put(ecs::Entity entity) = 0;

  // The object comes without a parent and still switched off: the caller places it and switches it on.
  virtual engine::SceneObject& Take(ecs::Entity entity) = 0;

  // Parks that many effects of every type.
  virtual void CreateParticles(int count) = 0;
};

class ObjectPooling final : public IObjectPooling {
 public:
  static inline const engine::Vec3 DefaultPosition{-9999};

  ObjectPooling(std::shared_ptr<IGameFactory> factory, std::shared_ptr<IStaticData> staticData);

  void Put(ecs::Entity entity) override;
  engine::SceneObject& Take(ecs::Entity entity) override;
  void CreateParticles(int count) override;

 private:
  std::shared_ptr<IGameFactory> _factory;
  std::shared_ptr<IStaticData> _staticData;
  engine::Ref<engine::SceneObject> _globalPool;
  engine::Ref<engine::SceneObject> _particlePool;
};

}  // namespace frame
