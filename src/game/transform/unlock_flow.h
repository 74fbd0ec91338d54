// From payment to an open zone: counting what lands, refusing more than is owed, and revealing what was paid for.
#pragma once

#include <vector>

#include "frame/coroutine_runner.h"
#include "frame/static_data.h"
#include "frame/view.h"
#include "mechanic/transfer/flight.h"
#include "mechanic/zones/unlockable.h"
#include "mechanic/zones/zone.h"

namespace game {

// Marks where an unlocked object's effect is shown. Objects without one appear with no effect.
class SpawnEffectsInstantiationReference final : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> particleInstantiationTransform;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
};

class UnlockAnimatorComponent final : public frame::ViewComponent {
 public:
  std::vector<engine::Ref<engine::SceneObject>> unlockedObjects;  // each grows to a scale of 1
  frame::ParticleType unlockEffect = frame::ParticleType::None;
  float appearAnimationDuration = 0.5F;  // seconds
  float particleStartDelay = 0.2F;

  void Describe(engine::Fields& fields) override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  // The zone shrinks to a speck, where it stays, and then the objects pop up.
  void ShowUnlockAnimation();

 private:
  void RevealObjects() const;
  engine::Routine AppearParticles(engine::Ref<engine::SceneObject> object) const;

  engine::Ref<frame::CoroutineRunner> _coroutineRunner;
  ecs::World* _world = nullptr;
};

struct UnlockAnimator {
  engine::Ref<UnlockAnimatorComponent> Animator;
};

// Refuses the player once the zone is open, or the units in the air cover what is still owed.
class CheckUnlockInteractionConditions final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  bool NeedsMore(ecs::Entity zone) const;

  ecs::Filter<mechanic::UnlockableZoneTag, mechanic::CurrentlyInteractingList>::Without<mechanic::LockedTag> _zones{
      this};
  ecs::Filter<mechanic::ResourceUnit, mechanic::FlyingToDestination, mechanic::ResourceTargetReceiver> _flying{this};
};

class UnlockableCollectedResource final : public ecs::RunSystem {
 public:
  explicit UnlockableCollectedResource(engine::Ref<mechanic::UnlockablesConfig> config) : _config(config) {}

  void Run() override;

 private:
  engine::Ref<mechanic::UnlockablesConfig> _config;
  ecs::Filter<mechanic::UnlockProgress, mechanic::CollectedResourceSignal> _booked{this};
  ecs::Filter<mechanic::UnlockProgress, mechanic::FinishedResourceCollectionSignal> _paid{this};
};

class UnlockProcessing final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::UnlockProgress, mechanic::UnlockedSignal> _unlocked{this};
};

}  // namespace game
