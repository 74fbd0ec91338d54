/*
 * Translates calls from game systems into animator parameters and attack states, and passes the
 * clips' hit event back to the entity. EntityInit must come first, as it stores the entity and the
 * attack layer that the other methods use. Attack type and speed are remembered by their setters,
 * and Attack reads both, so they have to be set before the swing.
 */
#include "game/player/animator.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"

namespace game {

void PlayerAnimatorComponent::Describe(engine::Fields& fields) {
  fields("animator", animator);
  fields("resourcesConfig", resourcesConfig);
}

void PlayerAnimatorComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(resourcesConfig, *this, "resourcesConfig");
  // Stops here when no animator is set, because the next check dereferences it.
  if (!check.ExpectSet(animator, *this, "animator")) return;
  check.Expect(&animator->Owner() == &Owner(), *this, "the hits of an animator on another object never arrive here");
}

void PlayerAnimatorComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(PlayerAnimator{this});
  _entity = entity;
  _attackLayer = animator->LayerIndex(AttackLayerName);
}

void PlayerAnimatorComponent::SetWalkSpeed(float walkSpeedRatio) const {
  animator->SetFloat("WalkSpeed", walkSpeedRatio);
}

void PlayerAnimatorComponent::SetAttackType(int attackType) {
  // The remembered value starts at 0, so a first call with 0 writes nothing to the animator.
  if (attackType == _attackType) return;
  animator->SetInteger("AttackType", attackType);
  _attackType = attackType;
}

void PlayerAnimatorComponent::SetAttackSpeed(float attackSpeed) {
  _attackSpeed = attackSpeed;
  animator->SetFloat("AttackSpeed", attackSpeed);
}

void PlayerAnimatorComponent::Attack() const {
  // Any type other than Hatch, None included, swings the pickaxe.
  const auto state =
      _attackType == static_cast<int>(GatheringTool::Hatch) ? HatchAttackStateName : PickAxeAttackStateName;
  if (IsAttacking()) {
    animator->Play(state, _attackLayer);
    return;
  }
  // Dividing shortens the blend for faster swings: at speed 2 it is 0.25 / 2 = 0.125. The fallback
  // avoids dividing by zero.
  const float speed = _attackSpeed > 0 ? _attackSpeed : 1;  // none has been set before the first swing with a tool
  animator->CrossFade(state, AttackBaseNormalizedTransitionDuration / speed);
}

void PlayerAnimatorComponent::CancelAttack() const {
  if (IsAttacking()) animator->SetTrigger("CancelAttack");
}

float PlayerAnimatorComponent::GetBasicAttackAnimationDuration(GatheringTool gatheringTool) const {
  for (const auto& clip : animator->Clips()) {
    // A clip counts only if this animator holds it and the config names it for the tool.
    if ((gatheringTool == GatheringTool::Pickaxe && clip == resourcesConfig->pickaxeAttackAnimationClip) ||
        (gatheringTool == GatheringTool::Hatch && clip == resourcesConfig->hatchAttackAnimationClip)) {
      return clip->Length();
    }
  }
  return 1;
}

void PlayerAnimatorComponent::HitSignal() const {
  // The event can arrive when the entity is not alive. The struct needs its namespace here, since
  // the method of the same name hides it.
  if (_entity.IsAlive()) _entity.Get<game::HitSignal>();
}

void PlayerAnimatorComponent::SetStartClimbType(int startClimbType) const {
  animator->SetInteger("StartClimbType", startClimbType);
}

void PlayerAnimatorComponent::SetEndClimbType(int endClimbType) const {
  animator->SetInteger("EndClimbType", endClimbType);
}

void PlayerAnimatorComponent::SetClimbDirection(int climbDirection) {
  if (climbDirection == _climbDirection) return;
  animator->SetInteger("ClimbDirection", climbDirection);
  _climbDirection = climbDirection;
}

void PlayerAnimatorComponent::ResetClimbAnimations() {
  SetStartClimbType(0);
  // Goes through the setter so that GetClimbDirection returns 0 afterwards as well.
  SetClimbDirection(0);
  SetEndClimbType(0);
}

void PlayerAnimatorComponent::OnMessage(std::string_view message) {
  if (message == "HitSignal") HitSignal();
}

bool PlayerAnimatorComponent::IsAttacking() const { return animator->CurrentState(_attackLayer).Tag == AttackTag; }

}  // namespace game
