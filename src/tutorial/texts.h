// The line of instruction on the play screen, plain or rippling, and the reminder that takes its place between steps.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/hud/money_widgets.h"
#include "game/states/game_config.h"
#include "shell/ui/screens.h"
#include "tutorial/step.h"

namespace tutorial {

// Each style is an object that is shown and hidden as a whole, with a text on it or below it.
class TutorialTextComponent final : public shell::AUIEntity {
 public:
  static constexpr float ChangeSpeed = 4;                     // of the ripple, in radians a second
  static constexpr float TextAppearAnimationDuration = 0.5F;  // seconds

  engine::Ref<engine::SceneObject> basicTutorialText;
  engine::Ref<engine::SceneObject> fancyTutorialText;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void Init(ecs::World& world, ecs::Entity screen) override;

  void Show(bool isFancy);
  void Hide(bool instant);
  void SetText(const std::string& text) const;

 private:
  void OnUpdate() override;
  void CompleteTweens() const;

  bool _isActive = true;
  bool _isFancy = false;
};

struct TutorialText {
  engine::Ref<TutorialTextComponent> View;
};

// Any completion hides the text. A step without one leaves it as it is.
class ShowTutorialTextNotification final : public ecs::RunSystem {
 public:
  explicit ShowTutorialTextNotification(engine::Ref<game::GameConfig> gameConfig) : _gameConfig(gameConfig) {}

  void Run() override;

 private:
  bool ShowText(TutorialTextComponent& tutorialTextComponent, StepId tutorialStep) const;

  engine::Ref<game::GameConfig> _gameConfig;
  ecs::Filter<TutorialText> _tutorialText{this};
  ecs::Filter<TutorialText, game::InitUIViewTag> _initTutorialText{this};
  ecs::Filter<TutorialStepInProgress> _tutorialStepInProgress{this};
  ecs::Filter<StartTutorialSignal> _startTutorial{this};
  ecs::Filter<CompletedTutorialStepSignal> _endTutorial{this};
};

// While the next step is waiting for something, says what will bring it about.
class TutorialReminderComponent final : public shell::AUIEntity {
 public:
  // Holds from the completion of one step to that of another.
  struct Reminder {
    StepId afterStep{};
    StepId untilStep{};
    std::string text;  // a term

    void Describe(engine::Fields& fields);
  };

  engine::Ref<game::GameConfig> gameConfig;
  engine::Ref<engine::SceneObject> view;  // with a text on it or below it
  float delay = 0;                        // seconds without a running step before it shows
  std::vector<Reminder> reminders;        // the first that holds is shown

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void Init(ecs::World& world, ecs::Entity screen) override;

 private:
  void OnUpdate() override;
  const Reminder* FindReminder() const;

  ecs::Filter<TutorialStepInProgress> _running;
  float _idleTime = 0;
};

}  // namespace tutorial
