/*
 * Aims the tutorial arrow and decides when it is seen. SetTutorialTarget turns step signals and
 * the beginning of play into a target, or none, for the arrows, and the arrow component then turns
 * and scales itself in each late update. Having a target and being shown are separate states, so
 * an arrow that faded out near its target comes back when the player walks away. Steps find their
 * targets through TargetOf, which prefers an authored one.
 */
#include "tutorial/arrow.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/tween/tween.h"

namespace tutorial {
namespace {

constexpr float kFadeSeconds = 0.25F;
constexpr float kScaleStepPerFrame = 0.1F;

}  // namespace

void TutorialTargetComponent::Describe(engine::Fields& fields) {
  fields("tutorialTargetTransform", tutorialTargetTransform);
}

void TutorialTargetComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(tutorialTargetTransform, *this, "tutorialTargetTransform");
}

void TutorialTargetComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(TutorialTargetTransformRef{tutorialTargetTransform});
}

engine::Ref<engine::SceneObject> TargetOf(ecs::Entity entity) {
  if (const auto* authored = entity.Find<TutorialTargetTransformRef>()) return authored->Transform;
  if (const auto* view = entity.Find<frame::EngineView>()) return view->Transform;
  return {};
}

void TutorialArrowComponent::Describe(engine::Fields& fields) {
  fields("minArrowScale", minArrowScale);
  fields("maxArrowScale", maxArrowScale);
  fields("distanceToTargetWithDisabledArrow", distanceToTargetWithDisabledArrow);
  fields("distanceToTargetWithMaxArrowScale", distanceToTargetWithMaxArrowScale);
  fields("tutorialArrow", tutorialArrow);
  fields("arrowVisuals", arrowVisuals);
}

void TutorialArrowComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(tutorialArrow, *this, "tutorialArrow");
  check.ExpectSet(arrowVisuals, *this, "arrowVisuals");
  check.Expect(distanceToTargetWithMaxArrowScale > 0, *this, "`distanceToTargetWithMaxArrowScale` must be above 0");
}

void TutorialArrowComponent::OnCreate() {
  tutorialArrow->SetLocalScale(engine::kHiddenScale);
  // The height is remembered so that PointAtTarget can aim this far above the target's own
  // position.
  _startY = Owner().LocalPosition().y;
}

void TutorialArrowComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(TutorialArrow{*this});
  // _isActive starts as true, so this first call gets past the guard in DisableArrow and the
  // visuals really are switched off.
  DisableArrow(true);
}

void TutorialArrowComponent::SetArrowTarget(engine::Ref<engine::SceneObject> target) {
  _target = target;
  if (target) {
    EnableArrow();
  } else {
    DisableArrow(false);
  }
}

void TutorialArrowComponent::EnableArrow() {
  // UpdateArrowScale calls this every frame while the target is far. Without the guard the scale
  // would be reset each time and the arrow would never grow.
  if (_isActive) return;
  _isActive = true;
  // A fade may still be running, and its completion would switch the visuals off again.
  engine::KillTweens(tutorialArrow);
  tutorialArrow->SetLocalScale(engine::kHiddenScale);
  arrowVisuals->SetActive(true);
}

void TutorialArrowComponent::DisableArrow(bool instant) {
  // Also reached every frame while the player is near or there is no target. Without the guard
  // each frame would restart the fade and it would never end.
  if (!_isActive) return;
  _isActive = false;
  engine::KillTweens(tutorialArrow);
  // The visuals stay on until the shrinking is over, or it would not be seen.
  const engine::Tween fade = engine::TweenScale(tutorialArrow, engine::kHiddenScale, kFadeSeconds)
                                 .SetEase(engine::Ease::InBack)
                                 .OnComplete([visuals = arrowVisuals] { visuals->SetActive(false); });
  if (instant) fade.Complete();
}

void TutorialArrowComponent::PointAtTarget() {
  if (!_target) {
    DisableArrow(false);
    return;
  }
  const engine::Vec3 way = _target->Position() + engine::kUp * _startY - tutorialArrow->Position();
  tutorialArrow->SetRotation(engine::LookRotation(engine::Normalized(way)));
  UpdateArrowScale(glm::length(way));
}

void TutorialArrowComponent::UpdateArrowScale(float distanceToTarget) {
  // With the default values a target at 1 hides the arrow, one at 5 gives a size of 0.2 + 0.3 *
  // 0.5 = 0.35, and from 10 on the size stays at 0.5.
  if (distanceToTarget < distanceToTargetWithDisabledArrow) {
    DisableArrow(false);
    return;
  }
  EnableArrow();
  const float size =
      engine::Lerp(minArrowScale, maxArrowScale, engine::Clamp01(distanceToTarget / distanceToTargetWithMaxArrowScale));
  // Approaches the size by a fixed amount per frame. From 0.2 to 0.5 on both x and z the distance
  // is about 0.42, which takes five frames.
  tutorialArrow->SetLocalScale(engine::MoveTowards(tutorialArrow->LocalScale(), {size, 1, size}, kScaleStepPerFrame));
}

void SetTutorialTarget::Run() {
  // The order matters: a completion wins over a start seen in the same run, and a start wins over
  // the beginning of play.
  if (!_endSignal.IsEmpty()) {
    Aim({});
  } else if (!_startSignal.IsEmpty()) {
    Aim(_startSignal.Last().Get<StartTutorialSignal>().TutorialStep->GetTutorialTargetTransform());
  } else if (!_playBegun.IsEmpty() && !_running.IsEmpty()) {
    // The test for running steps above protects back(), which must not be called on an empty list.
    Aim(RunningSteps(_running).back()->GetTutorialTargetTransform());
  }
}

void SetTutorialTarget::Aim(engine::Ref<engine::SceneObject> target) const {
  for (auto [entity, arrow] : _arrow) arrow.Arrow->SetArrowTarget(target);
}

}  // namespace tutorial
