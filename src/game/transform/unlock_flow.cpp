/*
 * Takes a zone from its payments to its reveal. UnlockableCollectedResource feeds booked and
 * landed units into the zone's progress, while CheckUnlockInteractionConditions turns the player
 * away once enough is on its way. UnlockProcessing answers the unlocked signal with the zone's
 * animation, or with a plain switch if it has none. It then removes UnlockProgress, and the lack
 * of that component is how the other two systems know that the zone is done.
 */
#include "game/transform/unlock_flow.h"

#include <optional>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "frame/particles.h"
#include "frame/scene_containers.h"
#include "mechanic/resources/ui_helpers.h"
#include "mechanic/zones/conditions.h"
#include "mechanic/zones/interactors.h"
#include "shell/services/haptics.h"

namespace game {

void SpawnEffectsInstantiationReference::Describe(engine::Fields& fields) {
  fields("particleInstantiationTransform", particleInstantiationTransform);
}

void SpawnEffectsInstantiationReference::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(particleInstantiationTransform, *this, "particleInstantiationTransform");
}

void UnlockAnimatorComponent::Describe(engine::Fields& fields) {
  fields("unlockedObjects", unlockedObjects);
  fields("unlockEffect", unlockEffect);
  fields("appearAnimationDuration", appearAnimationDuration);
  fields("particleStartDelay", particleStartDelay);
}

void UnlockAnimatorComponent::EntityInit(ecs::Entity entity, ecs::World& world, bool /*parentOnScene*/) {
  _world = &world;
  _coroutineRunner = frame::AppContainer::Instance()->Component<frame::CoroutineRunner>();
  entity.Set(UnlockAnimator{*this});
}

void UnlockAnimatorComponent::ShowUnlockAnimation() {
  // The reveal waits for the end of the shrink. With the default times the zone is down at 0.5
  // seconds, the effects show at about 0.7, and the objects reach full size at about 1.
  mechanic::TweeningHelpers::DeactivateObjectWithDownScale(Owner(), appearAnimationDuration).OnComplete([this] {
    RevealObjects();
  });
}

void UnlockAnimatorComponent::RevealObjects() const {
  for (const auto& object : unlockedObjects) {
    _coroutineRunner->RunCoroutine(AppearParticles(object));
    mechanic::TweeningHelpers::ActivateObjectWithUpScale(object, appearAnimationDuration);
  }
}

// The object is taken by value because this routine is still waiting when the loop in
// RevealObjects has moved on.
engine::Routine UnlockAnimatorComponent::AppearParticles(engine::Ref<engine::SceneObject> object) const {
  if (unlockEffect == frame::ParticleType::None) co_return;

  // The runner outlives the level, which may be gone after the wait.
  const engine::Ref<const UnlockAnimatorComponent> self = *this;
  co_await engine::WaitSeconds{particleStartDelay};
  // Either may be destroyed during the wait. The lines below read members of this component, so
  // self has to be tested before them.
  if (!self || !object) co_return;

  if (const auto* reference = object->GetComponent<SpawnEffectsInstantiationReference>()) {
    frame::ShowParticleAt(*_world, unlockEffect, *reference->particleInstantiationTransform);
  }
}

void CheckUnlockInteractionConditions::Run() {
  for (auto [zone, unlockable, inside] : _zones) {
    for (const ecs::Entity interactor : inside.Interactors) {
      // The tag is tested first, so the flying units are counted only for a player. Other
      // interactors are left alone here.
      if (interactor.Has<mechanic::PlayerInteractorTag>() && !NeedsMore(zone)) {
        mechanic::CheckInteractionStartConditions::BlockActivationForInteractor(zone, interactor);
      }
    }
  }
}

// Adds up the amounts in the air, not the number of flights. With 10 still owed, three flights of
// 3 make 9 and more is needed; a fourth makes 12 and the player is refused. A zone without
// progress is already open and needs nothing.
bool CheckUnlockInteractionConditions::NeedsMore(ecs::Entity zone) const {
  const auto* locked = zone.Find<mechanic::UnlockProgress>();
  if (locked == nullptr) return false;
  int inFlight = 0;
  for (auto [entity, unit, flight, receiver] : _flying) {
    if (receiver.ReceiverEntity == zone) inFlight += unit.ResourceAmount;
  }
  return inFlight < locked->Progress->GetRemainingCost();
}

// A payment counts for the save from the moment it leaves the wallet, and for the zone once it lands.
void UnlockableCollectedResource::Run() {
  // Gives no type if the config has no record of the unlockable, and then neither pass below
  // counts anything for that zone.
  const auto askedType = [this](const mechanic::UnlockProgressComponent& progress) {
    return _config->HasUnlockable(progress.unlockableId)
               ? std::optional(_config->GetUnlockableParameters(progress.unlockableId).resourceTypeId)
               : std::nullopt;
  };
  for (auto [zone, locked, booked] : _booked) {
    if (const auto type = askedType(*locked.Progress)) locked.Progress->AddIncomingResource(booked.AmountOf(*type));
  }
  for (auto [zone, locked, landed] : _paid) {
    const auto type = askedType(*locked.Progress);
    if (!type) continue;
    // The two lists run in parallel: the amount at i belongs to the type at i. A type may come up
    // more than once, so the loop doesn't stop at the first match.
    for (size_t i = 0; i < landed.ResourceTypeIds.size(); ++i) {
      if (landed.ResourceTypeIds[i] == *type) locked.Progress->AddResource(landed.ResourceAmounts[i]);
    }
  }
}

void UnlockProcessing::Run() {
  for (auto [zone, locked, signal] : _unlocked) {
    if (const auto* animation = zone.Find<UnlockAnimator>()) {
      animation->Animator->ShowUnlockAnimation();
    } else {
      locked.Progress->ToggleUnlockable(true);
    }
    // This comes after the last use of the progress above. From here on the zone matches none of
    // the payment filters, and a repeated signal can't start the reveal again.
    zone.Remove<mechanic::UnlockProgress>();
    GetWorld().NewEntity(shell::VibroSignal{engine::HapticPreset::Success});
  }
}

}  // namespace game
