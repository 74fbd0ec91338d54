/*
 * Carries a swing from start to end through components on the miner. StartAttack adds Attacking
 * and usually a cooldown; HitTarget and CancelAttackTracker both add EndAttackSignal, the latter
 * with its cancelled flag set. EndAttack then removes Attacking, so it has to run after those two,
 * while the signal is still there.
 */
#include "game/mining/attack.h"

#include <algorithm>

#include "shell/services/haptics.h"

namespace game {

void StartAttack::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [miner, stats, view, aggro] : _miners) {
    PlayerAnimatorComponent& animator = *view.Animator;
    miner.Set(Attacking{aggro.AggroTarget});
    if (const auto* required = aggro.AggroTarget.Find<RequiredGatheringTool>()) {
      const float cooldown = GetAttackCooldownWithUpgrades(stats);
      miner.Set(AttackCooldown{cooldown});
      animator.SetAttackType(static_cast<int>(required->Tool));
      animator.SetAttackSpeed(GetAttackSpeedWithUpgrades(animator, cooldown, required->Tool));
    }
    animator.Attack();
  }
}

float StartAttack::GetAttackCooldownWithUpgrades(const MinerStats& minerStats) {
  return mechanic::UpgradesData::GetUpgradedDuration(minerStats.AttackCooldown, minerStats.MiningSpeedUpgradeType);
}

float StartAttack::GetAttackSpeedWithUpgrades(const PlayerAnimatorComponent& animator, float attackCooldown,
                                              GatheringTool gatheringTool) const {
  // An animation of 1.2 s and a cooldown of 0.4 s give a speed of 3; with a limit of 2, the result
  // is 2. A cooldown of 0 or less takes the limit and avoids the division.
  const float limit = _config->maxAttackSpeedAnimationMultiplier;
  if (attackCooldown <= 0) return limit;
  return std::min(animator.GetBasicAttackAnimationDuration(gatheringTool) / attackCooldown, limit);
}

void CancelAttackTracker::Run() {
  for (auto [miner, view, attack] : _miners) {
    if (!attack.AttackTarget.IsAlive() || !miner.Has<Aggro>() || AggroTargetIsDifferent(miner, attack.AttackTarget)) {
      CancelAttackSignal(miner);
    }
  }
}

// False for a miner with no Aggro at all, which is why Run tests for that separately.
bool CancelAttackTracker::AggroTargetIsDifferent(ecs::Entity employee, ecs::Entity attackTarget) {
  const auto* aggro = employee.Find<Aggro>();
  return aggro != nullptr && aggro->AggroTarget != attackTarget;
}

void CancelAttackTracker::CancelAttackSignal(ecs::Entity employee) {
  employee.Get<EndAttackSignal>().IsAttackCancelled = true;
}

void HitTarget::Run() {
  for (auto [miner, attack, stats, view] : _miners) {
    // Set before the target is checked, so the swing ends even if the target is gone.
    miner.Get<EndAttackSignal>();
    const ecs::Entity target = attack.AttackTarget;
    if (!target.IsAlive()) continue;
    if (target.Has<Health>() && !target.Has<DeadTag>()) target.Set(TakeDamageSignal{stats.AttackDamage});
    if (miner.Has<mechanic::PlayerInteractorTag>()) {
      GetWorld().NewEntity(shell::VibroSignal{engine::HapticPreset::LightImpact});
    }
  }
}

void EndAttack::Run() {
  for (auto [miner, attack, stats, animator, view, end] : _miners) {
    miner.Remove<Attacking>();
    // A swing that landed keeps its cooldown. A cancelled one drops it, which lets StartAttack
    // pick the miner again.
    if (!end.IsAttackCancelled) continue;
    animator.Animator->CancelAttack();
    miner.Remove<AttackCooldown>();
  }
}

}  // namespace game
