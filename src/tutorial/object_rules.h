// Rules by which a level shows and hides its objects as the player gets on: when zones are unlocked, or a step begins.
#pragma once

#include <vector>

#include "engine/content/enum.h"
#include "frame/level_entities.h"
#include "frame/view.h"
#include "game/states/game_config.h"
#include "mechanic/zones/unlockable.h"
#include "shell/states/game_state.h"
#include "tutorial/step.h"

namespace tutorial {

enum class ToggleRuleType { UnlockUnlockables = 0, TutorialEnterUnlock = 1 };
ENGINE_DESCRIBE_ENUM(ToggleRuleType, UnlockUnlockables, TutorialEnterUnlock)

// Write the objects that it shows as active: they are bound with the level and hidden afterwards.
struct ToggleRule {
  ToggleRuleType type = ToggleRuleType::UnlockUnlockables;
  StepId tutorialStepId{};
  float unlockDelay = 0;  // seconds from the step's start
  std::vector<int> unlockableIdsNeededForRuleExecution;
  std::vector<engine::Ref<engine::SceneObject>> objectsToUnlockWhenRuleExecuted;
  std::vector<engine::Ref<engine::SceneObject>> objectsToLockWhenRuleExecuted;
  bool isToggleAnimated = true;
  bool Executed = false;
  std::vector<engine::Vec3> FullScales;  // of the objects to unlock, whatever a tween has made of them since

  void Describe(engine::Fields& fields);
  bool IsFiredBy(StepId step) const { return type == ToggleRuleType::TutorialEnterUnlock && tutorialStepId == step; }
};

struct ObjectToggler {
  std::vector<ToggleRule> UnlockRules;
};

class ObjectTogglerComponent final : public frame::ViewComponent {
 public:
  std::vector<ToggleRule> unlockRules;

  void Describe(engine::Fields& fields) override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

// Brings a new level in line with the saved progress, and then fires each rule when its time comes. With the tutorial
// switched off, the rules of steps leave their objects alone.
class ExecuteObjectRules final : public ecs::RunSystem {
 public:
  explicit ExecuteObjectRules(engine::Ref<game::GameConfig> gameConfig) : _gameConfig(gameConfig) {}

  void Run() override;

 private:
  void InitHideRuleObjects() const;
  void CheckToggleRulesToExecute() const;
  void ExecuteRequests(ToggleRule& rule) const;
  bool IsInForce(const ToggleRule& rule) const;
  bool IsTrue(const ToggleRule& rule) const { return UnlockRuleIsTrue(rule) || TutorialRuleIsTrue(rule); }
  bool UnlockRuleIsTrue(const ToggleRule& rule) const;
  static bool TutorialRuleIsTrue(const ToggleRule& rule);
  static void HideObjects(const ToggleRule& rule);
  static void Execute(ToggleRule& rule);

  engine::Ref<game::GameConfig> _gameConfig;
  ecs::Filter<ObjectToggler> _objectToggler{this};
  ecs::Filter<ExecuteToggleRuleTag>::Without<shell::Delay> _executeRule{this};
  ecs::Filter<shell::NextLevelState> _nextLevelState{this};
  ecs::Filter<frame::LevelSpawnedSignal> _levelSpawned{this};
  ecs::Filter<mechanic::UnlockableZoneTag>::Without<mechanic::UnlockProgress> _unlockedObjects{this};
};

}  // namespace tutorial
