/*
 * Ends entities on request, on a timer or at a level change. Pool-managed ones are handed to the
 * pool, others are destroyed, and those with a destructor of their own are only marked for it.
 */
#include "frame/lifetime.h"

namespace frame {

void LevelSpawnedCleanupPoolObjects::Run() {
  if (_signal.IsEmpty()) return;
  for (const ecs::Entity entity : _objects.Entities()) {
    if (entity.Has<WithDestructorTag>()) {
      entity.Get<ToDestroyTag>();
    } else {
      _pooling->Put(entity);
    }
  }
}

void ReturnToObjectPool::Run() {
  for (const ecs::Entity entity : _filter.Entities()) {
    // Removed before Put, which may destroy the entity; a parked one would otherwise keep the
    // request.
    entity.Remove<PutToPoolTag>();
    _pooling->Put(entity);
  }
}

void TimedReturnToObjectPool::Run() {
  for (auto [entity, timer] : _filter) {
    if (!CountDown(timer.PutTime, _time->DeltaTime)) continue;
    entity.Remove<TimedPutToPool>();
    _pooling->Put(entity);
  }
}

void TimedDestruction::Run() {
  for (auto [entity, timer] : _filter) {
    if (!CountDown(timer.DestroyTime, _time->DeltaTime)) continue;
    // Taken off first: an entity that waits for its destructor lives on and must not be counted
    // down again.
    entity.Remove<TimedDestructionTag>();
    if (entity.Has<WithDestructorTag>()) {
      entity.Get<ToDestroyTag>();
    } else {
      entity.Destroy();
    }
  }
}

void TimedDestructorSystem::Run() {
  for (auto [entity, timer] : _filter) {
    if (CountDown(timer.DestroyTime, _time->DeltaTime)) entity.Destroy();
  }
}

std::unique_ptr<ecs::SystemGroup> ObjectsLifetimeServiceProvider::GetSystems(ecs::World& world,
                                                                             ecs::SystemGroup& /*endFrame*/,
                                                                             ecs::SystemGroup& /*mainSystems*/) {
  auto systems = std::make_unique<ecs::SystemGroup>(world, "ObjectsLifetimeService");
  // With no app container the group stays empty, and nothing is parked or counted down.
  if (!EnsureAppContainer()) return systems;
  // The level cleanup comes first. The two parking systems after it filter out InPool, so they
  // pass over what it has parked.
  systems->Add<LevelSpawnedCleanupPoolObjects>();
  systems->Add<ReturnToObjectPool>();
  systems->Add<TimedReturnToObjectPool>();
  systems->Add<TimedDestruction>();
  systems->Add<TimedDestructorSystem>();
  return systems;
}

}  // namespace frame
