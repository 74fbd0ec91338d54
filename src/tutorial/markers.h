// Keeping the hire and upgrade markers quiet until the step that teaches them. During that step only the marker that is
// being taught shows, from any distance; afterwards all show when the player is near.
#pragma once

#include "game/hud/notifications.h"
#include "game/hud/upgrade_buttons.h"
#include "game/states/game_config.h"
#include "game/transform/transformer.h"
#include "mechanic/upgrades/upgrades_data.h"
#include "mechanic/zones/npc_records.h"
#include "npc/carriers/carrier.h"
#include "shell/states/game_state.h"
#include "tutorial/step.h"

namespace tutorial {

// Shows each group of offers once its upgrade has been bought, whether or not the tutorial is switched on.
class TutorialHideUpgradeButtons final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<game::UpgradeButtonHider> _hiders{this};
};

// What the two kinds of marker share. Acts only during play.
class MarkerTutorialProcessing : public ecs::RunSystem {
 public:
  void Run() final;

 protected:
  MarkerTutorialProcessing(StepId step, engine::Ref<mechanic::UpgradesConfig> upgradesConfig,
                           engine::Ref<game::GameConfig> gameConfig)
      : _step(step), _upgradesConfig(upgradesConfig), _gameConfig(gameConfig) {}

 private:
  virtual void SetDistanceToShowHireNotification(float tutorialButtonDistance, float otherButtonsDistance) const = 0;
  virtual void HoldBack() const {}  // in every frame before the step

  bool IsHireTutorialComplete() const { return IsSavedAsCompleted(_step); }
  bool IsHireTutorialInProgress() const { return IsRunning(_tutorialInProgress, _step); }

  StepId _step;
  engine::Ref<mechanic::UpgradesConfig> _upgradesConfig;
  engine::Ref<game::GameConfig> _gameConfig;
  ecs::Filter<StartTutorialSignal> _startTutorialSignal{this};
  ecs::Filter<CompletedTutorialStepSignal> _completedTutorialSignal{this};
  ecs::Filter<TutorialStepInProgress> _tutorialInProgress{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

// Also locks every carrier before the step. The mechanic's upkeep lifts that lock again in each frame.
class CarrierHireButtonTutorialProcessing final : public MarkerTutorialProcessing {
 public:
  static constexpr StepId HIRE_HELPER_TUTORIAL_ID = StepId::HireHelper;

  CarrierHireButtonTutorialProcessing(engine::Ref<mechanic::UpgradesConfig> upgradesConfig,
                                      engine::Ref<game::GameConfig> gameConfig)
      : MarkerTutorialProcessing(HIRE_HELPER_TUTORIAL_ID, upgradesConfig, gameConfig) {}

 private:
  void SetDistanceToShowHireNotification(float tutorialButtonDistance, float otherButtonsDistance) const override;
  void HoldBack() const override;

  ecs::Filter<mechanic::CarrierTag, npc::CarrierActivationNotificationParameters, npc::CarrierTypeComponent,
              game::Notifications>
      _carriers{this};
};

class WoodCutterUpgradeButtonTutorialProcessing final : public MarkerTutorialProcessing {
 public:
  static constexpr StepId UPGRADE_WOOD_CUTTER_CAPACITY_TUTORIAL_ID = StepId::UpgradeWoodCutterCapacity;

  WoodCutterUpgradeButtonTutorialProcessing(engine::Ref<mechanic::UpgradesConfig> upgradesConfig,
                                            engine::Ref<game::GameConfig> gameConfig)
      : MarkerTutorialProcessing(UPGRADE_WOOD_CUTTER_CAPACITY_TUTORIAL_ID, upgradesConfig, gameConfig) {}

 private:
  void SetDistanceToShowHireNotification(float tutorialButtonDistance, float otherButtonsDistance) const override;

  ecs::Filter<game::ResourceTransformer, game::Notifications> _transformers{this};
};

}  // namespace tutorial
