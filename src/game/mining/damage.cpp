/*
 * Answers the signals on a minable, mainly TakeDamageSignal, with systems that each handle one
 * effect. TakeDamage has to run before DestructionStageUpdate, which picks the stage from the
 * health that is left, and before DeathProcessing, which waits for its DeathSignal.
 */
#include "game/mining/damage.h"

#include <algorithm>

#include "engine/tween/tween.h"

namespace game {
namespace {

// One number fills all three axes, so the object shrinks evenly.
const engine::Vec3 kFlinch{-0.2F};
constexpr float kFlinchSeconds = 0.25F;

}  // namespace

void ResetMinableResources::Run() {
  for (auto [minable, resource] : _minables) {
    resource.RemainingResourceUnitsCountToSpawn = resource.TotalResourceUnitsCountToSpawn;
    minable.Remove<ResetMinableResourcesTag>();
  }
}

void TakeDamage::Run() {
  for (auto [minable, health, hit] : _damaged) {
    // Clamped, so a hit of 5 on a health of 3 leaves 0.
    health.RemainingHealth = std::max(0, health.RemainingHealth - hit.Damage);
    if (health.RemainingHealth == 0 && !minable.Has<DeadTag>()) minable.Get<DeathSignal>();
  }
}

void DeathProcessing::Run() {
  for (const ecs::Entity minable : _dying.Entities()) minable.Get<DeadTag>();
  // This filter doesn't exclude DeadTag, so it still finds the minables tagged in the loop above.
  for (auto [minable, obstacles] : _obstacles) obstacles.SetEnabled(false);
}

void TakeDamageEffector::Run() {
  for (auto [minable, resource, visual, hit] : _damaged) {
    engine::TweenPunchScale(visual.VisualTransform, kFlinch, kFlinchSeconds, /*vibrato=*/0, /*elasticity=*/0);
  }
}

void DestructionStageUpdate::Run() {
  for (auto [minable, looks, health, hit] : _damaged) looks.StagesComponent->UpdateStage(health.RemainingHealth);
  // Wear is shown in any state, but the return to the first stage happens only during play.
  if (_gameplay.IsEmpty()) return;
  for (auto [minable, looks] : _respawning) looks.StagesComponent->EnableFirstStage();
}

void TakeDamageParticle::Run() {
  for (auto [minable, spawner, hit] : _damaged) {
    frame::ShowParticleAt(GetWorld(), spawner.ParticleTypeToSpawn, *spawner.SpawnTransform);
  }
}

}  // namespace game
