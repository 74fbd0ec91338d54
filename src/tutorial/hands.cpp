/*
 * Shows and hides the tutorial's pointing hands. Both kinds put a TutorialHand with a pointer to
 * themselves on their entity and start hidden. In each frame the processing system then matches
 * every hand's step against the running and the completed steps and calls ToggleHand, which acts
 * only on a change.
 */
#include "tutorial/hands.h"

#include "engine/content/fields.h"
#include "frame/level_entities.h"
#include "game/stairs/player_climb.h"
#include "mechanic/resources/ui_helpers.h"

namespace tutorial {
namespace {

// A hand on a screen may have a caption, which no frame should show as a miniature.
template <class Base>
engine::Tween Toggle(engine::Ref<engine::SceneObject> hand, bool isActive, float seconds) {
  using mechanic::TweeningHelpers;
  if constexpr (std::is_same_v<Base, shell::AUIEntity>) {
    return isActive ? TweeningHelpers::ActivateObjectWithFadeIn(hand, seconds)
                    : TweeningHelpers::DeactivateObjectWithFadeOut(hand, seconds);
  } else {
    return TweeningHelpers::ToggleObjectWithScale(hand, isActive, seconds);
  }
}

}  // namespace

template <class Base>
void PointingHand<Base>::Describe(engine::Fields& fields) {
  fields("showAtTutorialStep", showAtTutorialStep);
  fields("animator", animator);
}

template <class Base>
void PointingHand<Base>::InitHand() {
  SetAnimated(false);
  // Complete() takes the tween straight to its end, so the hand isn't seen shrinking away at the
  // start.
  Toggle<Base>(this->Owner(), false, AppearAnimationDuration).Complete();
}

template <class Base>
void PointingHand<Base>::ToggleHand(bool isActive) {
  // The processing system repeats its request in every frame of a step. Without this test each
  // would start the tween anew.
  if (isActive == _isActive) return;
  _isActive = isActive;
  if (isActive) {
    // The animator waits until the hand is fully there, and on hiding stops before the tween
    // starts.
    Toggle<Base>(this->Owner(), true, AppearAnimationDuration).OnComplete([this] { SetAnimated(true); });
  } else {
    SetAnimated(false);
    Toggle<Base>(this->Owner(), false, AppearAnimationDuration);
  }
}

template <class Base>
void PointingHand<Base>::SetAnimated(bool isAnimated) const {
  if (animator) animator->SetEnabled(isAnimated);
}

// The member templates are defined only in this file, so a further Base needs its instantiation
// here or it won't link.
template class PointingHand<frame::ViewComponent>;
template class PointingHand<shell::AUIEntity>;

void TutorialHandComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(TutorialHand{this});
  entity.Get<frame::LevelEntityTag>();
  InitHand();
}

void TutorialHandAUIEntity::Init(ecs::World& /*world*/, ecs::Entity screen) {
  screen.Set(TutorialHand{this});
  InitHand();
}

void TutorialHandProcessing::Run() {
  // Stays false while there is no player, so hands then show as on the surface.
  bool isBelowGround = false;
  for (const ecs::Entity player : _player.Entities()) {
    isBelowGround = game::CameraOfFloor(player) != shell::CameraId::DefaultCamera;
  }
  for (auto [entity, hand] : _hand) {
    const StepId step = hand.Hand->ShowAtTutorialStep();
    // A hand whose step isn't running is left as it is. One in the world goes away when the player
    // descends and returns when he comes up, all within the same step.
    if (IsRunning(_currentTutorial, step)) hand.Hand->ToggleHand(!(isBelowGround && hand.Hand->IsInWorld()));
    // Comes after the test for running steps, so completion wins if both hold in one frame.
    for (auto [signal, completed] : _completedTutorialSignal) {
      if (completed.TutorialStep->TutorialStepId == step) hand.Hand->ToggleHand(false);
    }
  }
}

}  // namespace tutorial
