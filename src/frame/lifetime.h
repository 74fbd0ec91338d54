// The end of an entity's life: being parked in the pool, or destroyed after a countdown.
#pragma once

#include <memory>

#include "ecs/ecs.h"
#include "engine/content/asset.h"
#include "frame/level_entities.h"
#include "frame/object_pooling.h"
#include "frame/systems_provider.h"
#include "frame/time_service.h"

namespace frame {

// When the time is up the entity is destroyed, or handed to its owner's destructor if it has one.
struct TimedDestructionTag {
  float DestroyTime = 0;  // seconds left
};

// When the time is up the entity is destroyed.
struct DestroyTag {
  float DestroyTime = 0;  // seconds left
};

struct WithDestructorTag {};  // a system of its owner ends this entity
struct ToDestroyTag {};       // asks that system to do so

// Nothing that is pool-managed plays on into a new level.
class LevelSpawnedCleanupPoolObjects final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<LevelSpawnedSignal> _signal{this};
  ecs::Filter<PooledEntityTag>::Without<InPool> _objects{this};
  ecs::Service<IObjectPooling> _pooling{this};
};

class ReturnToObjectPool final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<PooledEntityTag, PutToPoolTag>::Without<InPool> _filter{this};
  ecs::Service<IObjectPooling> _pooling{this};
};

class TimedReturnToObjectPool final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<TimedPutToPool>::Without<InPool> _filter{this};
  ecs::Service<TimeService> _time{this};
  ecs::Service<IObjectPooling> _pooling{this};
};

class TimedDestruction final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<TimedDestructionTag> _filter{this};
  ecs::Service<TimeService> _time{this};
};

// Each instance counts for itself: two in one list run a DestroyTag down twice as fast.
class TimedDestructorSystem final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<DestroyTag> _filter{this};
  ecs::Service<TimeService> _time{this};
};

// Must stand in the list into which the pool is injected.
class ObjectsLifetimeServiceProvider final : public engine::Asset, public ISystemsProvider {
 public:
  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override;
};

}  // namespace frame
