// Swinging at a target: a swing starts on a cooldown and deals its damage when the animation lands. One whose target
// changes first is cancelled, and the next target is swung at without waiting.
#pragma once

#include "frame/time_service.h"
#include "game/mining/aggro.h"
#include "game/mining/miner.h"
#include "game/player/animator.h"
#include "shell/states/game_state.h"

namespace game {

struct Attacking {
  ecs::Entity AttackTarget;
};

struct AttackCooldown {
  float RemainingTime = 0;  // seconds until the next swing may start
};

struct EndAttackSignal {
  bool IsAttackCancelled = false;
};

class StartAttack final : public ecs::RunSystem {
 public:
  explicit StartAttack(engine::Ref<mechanic::ResourcesConfig> config) : _config(config) {}

  void Run() override;

  static float GetAttackCooldownWithUpgrades(const MinerStats& minerStats);

  // As fast as makes one swing fit into one cooldown, up to a limit.
  float GetAttackSpeedWithUpgrades(const PlayerAnimatorComponent& animator, float attackCooldown,
                                   GatheringTool gatheringTool) const;

 private:
  engine::Ref<mechanic::ResourcesConfig> _config;
  ecs::Filter<MinerStats, PlayerAnimator, Aggro>::Without<AttackCooldown> _miners{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

class CancelAttackTracker final : public ecs::RunSystem {
 public:
  void Run() override;

  static bool AggroTargetIsDifferent(ecs::Entity employee, ecs::Entity attackTarget);
  static void CancelAttackSignal(ecs::Entity employee);

 private:
  ecs::Filter<mechanic::EmployeeZoneInteractorTag, frame::EngineView, Attacking> _miners{this};
};

class HitTarget final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<Attacking, MinerStats, frame::EngineView, HitSignal> _miners{this};
};

class EndAttack final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<Attacking, MinerStats, PlayerAnimator, frame::EngineView, EndAttackSignal> _miners{this};
};

class AttackCooldownProcessing final : public frame::CountdownSystem<AttackCooldown> {};

}  // namespace game
