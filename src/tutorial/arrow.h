// The arrow at the player's feet: it turns towards the running step's target, grows with the distance, and vanishes
// when the player has arrived.
#pragma once

#include "frame/view.h"
#include "shell/states/game_state.h"
#include "tutorial/step.h"

namespace tutorial {

// Where the arrow aims for this entity, in place of the entity's own object.
struct TutorialTargetTransformRef {
  engine::Ref<engine::SceneObject> Transform;
};

class TutorialTargetComponent final : public frame::ViewComponent {
 public:
  engine::Ref<engine::SceneObject> tutorialTargetTransform;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

// The entity's authored target if it has one, else its own object; null for the null entity.
engine::Ref<engine::SceneObject> TargetOf(ecs::Entity entity);

class TutorialArrowComponent final : public frame::ViewComponent {
 public:
  float minArrowScale = 0.2F;
  float maxArrowScale = 0.5F;
  float distanceToTargetWithDisabledArrow = 1.2F;
  float distanceToTargetWithMaxArrowScale = 10;
  engine::Ref<engine::SceneObject> tutorialArrow;  // turned and scaled
  engine::Ref<engine::SceneObject> arrowVisuals;   // switched on and off

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  // It is kept while the arrow hides because the player is close.
  engine::Ref<engine::SceneObject> Target() const { return _target; }
  void SetArrowTarget(engine::Ref<engine::SceneObject> target);

 private:
  void OnCreate() override;
  void OnLateUpdate() override { PointAtTarget(); }  // late, as the player who carries it turns after the update

  void EnableArrow();
  void DisableArrow(bool instant);
  void PointAtTarget();
  void UpdateArrowScale(float distanceToTarget);

  engine::Ref<engine::SceneObject> _target;
  bool _isActive = true;
  float _startY = 0;
};

struct TutorialArrow {
  engine::Ref<TutorialArrowComponent> Arrow;
};

// Any completion clears the target. A start sets it, and so does the beginning of play, since a step may have started
// before its target was in the level.
class SetTutorialTarget final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  void Aim(engine::Ref<engine::SceneObject> target) const;

  ecs::Filter<TutorialArrow> _arrow{this};
  ecs::Filter<StartTutorialSignal> _startSignal{this};
  ecs::Filter<CompletedTutorialStepSignal> _endSignal{this};
  ecs::Filter<TutorialStepInProgress> _running{this};
  ecs::Filter<shell::GamePlayState, shell::StateEnter> _playBegun{this};
};

}  // namespace tutorial
