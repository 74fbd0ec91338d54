// Pointing hands, in the world and on screens. Each belongs to one step, and shows from its start to its completion.
// What a hand in the world points at is on the surface, so it is put away while the player is down in the mines,
// where it would stand far above him with its goal out of his reach.
#pragma once

#include <type_traits>

#include "engine/animation/animator.h"
#include "frame/view.h"
#include "mechanic/zones/interactors.h"
#include "shell/ui/screens.h"
#include "tutorial/step.h"

namespace tutorial {

class ITutorialHand {
 public:
  virtual void ToggleHand(bool isActive) = 0;
  virtual StepId ShowAtTutorialStep() const = 0;
  virtual bool IsInWorld() const = 0;

 protected:
  ~ITutorialHand() = default;
};

struct TutorialHand {
  ITutorialHand* Hand = nullptr;  // on the entity's own object or screen, so it lasts as long as the entity
};

// What both kinds of hand do. Base is the kind of component that binds it.
template <class Base>
class PointingHand : public Base, public ITutorialHand {
 public:
  static constexpr float AppearAnimationDuration = 0.5F;  // seconds

  StepId showAtTutorialStep{};
  engine::Ref<engine::Animator> animator;  // plays once the hand has appeared; may be left out

  void Describe(engine::Fields& fields) override;
  void ToggleHand(bool isActive) override;
  StepId ShowAtTutorialStep() const override { return showAtTutorialStep; }
  bool IsInWorld() const override { return std::is_same_v<Base, frame::ViewComponent>; }

 protected:
  void InitHand();

 private:
  void SetAnimated(bool isAnimated) const;

  bool _isActive = false;
};

extern template class PointingHand<frame::ViewComponent>;
extern template class PointingHand<shell::AUIEntity>;

class TutorialHandComponent final : public PointingHand<frame::ViewComponent> {
 public:
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

// A screen can have one.
class TutorialHandAUIEntity final : public PointingHand<shell::AUIEntity> {
 public:
  void Init(ecs::World& world, ecs::Entity screen) override;
};

class TutorialHandProcessing final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<TutorialStepInProgress> _currentTutorial{this};
  ecs::Filter<CompletedTutorialStepSignal> _completedTutorialSignal{this};
  ecs::Filter<TutorialHand> _hand{this};
  ecs::Filter<mechanic::PlayerInteractorTag> _player{this};
};

}  // namespace tutorial
