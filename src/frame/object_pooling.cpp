/*
 * Parks an entity by marking it InPool and switching its scene object off far away; Take undoes
 * the marking and leaves placing and switching on to the caller. CreateParticles fills the pool in
 * advance through the factory.
 */
#include "frame/object_pooling.h"

#include <utility>

#include "engine/particles/particle_system.h"
#include "frame/view.h"

namespace frame {

ObjectPooling::ObjectPooling(std::shared_ptr<IGameFactory> factory, std::shared_ptr<IStaticData> staticData)
    : _factory(std::move(factory)),
      _staticData(std::move(staticData)),
      _globalPool(engine::SceneObject::Create("ObjectPool")) {}

void ObjectPooling::Put(ecs::Entity entity) {
  const auto* view = entity.Find<EngineView>();
  if (view == nullptr || !view->SceneObject) return entity.Destroy();

  engine::SceneObject& object = *view->SceneObject;
  entity.Get<InPool>();
  // A timer left on would resume after the next Take and park the object in the middle of its new
  // use.
  entity.Remove<TimedPutToPool>();
  // Only effects are moved under the particle pool; other objects keep their parent until Take.
  if (entity.Has<PooledParticleTag>()) object.SetParent(_particlePool.Get());
  object.SetPosition(DefaultPosition);
  object.SetRotation(engine::kIdentity);
  object.SetActive(false);
}

engine::SceneObject& ObjectPooling::Take(ecs::Entity entity) {
  engine::SceneObject& object = ObjectOf(entity);
  entity.Remove<InPool>();
  entity.Remove<PutToPoolTag>();  // a request left over from its last use would park it again at once
  object.SetParent(nullptr);
  return object;
}

void ObjectPooling::CreateParticles(int count) {
  // Created on the first call and reused later. Each call adds to the stock: a count of 2 with
  // three usable types parks up to 6 effects.
  if (!_particlePool) _particlePool = engine::SceneObject::Create("ParticlePool", &*_globalPool);
  for (int round = 0; round < count; ++round) {
    for (const ParticleType type : _staticData->GetParticleTypes()) {
      if (type == ParticleType::None) continue;
      const auto* effect = _factory->SpawnParticle(type, _particlePool->Position(), _particlePool->Rotation());
      if (effect == nullptr) continue;
      const ecs::Entity entity = EntityOf(effect->Owner());
      // Both tags must precede or accompany parking: Put reads this one to choose the parent, and
      // the next makes a stopped effect return to the pool.
      entity.Get<PooledParticleTag>();
      entity.Get<PooledEntityTag>();
      Put(entity);
    }
  }
}

}  // namespace frame
