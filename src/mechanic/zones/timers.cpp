/*
 * Counts down for each living interactor in a zone whose timers run, and activates the zone when a
 * countdown is used up. Both systems share one loop, which hands them a zone, its timers and one
 * interactor at a time. InteractionTimerProcessing creates and decreases the entries of the
 * countdown map. InteractionActivationProcessing looks for entries that have run out, names their
 * interactors in the zone's ActivateZoneSignal and refills them.
 */
#include "mechanic/zones/timers.h"

#include <algorithm>

#include "mechanic/zones/interactors.h"

namespace mechanic {
namespace {

// The first tag that matches decides, so the order of the tests matters for an interactor that
// carries several.
float BaseInterval(const InteractionTimers& timers, ecs::Entity interactor) {
  if (interactor.Has<PlayerInteractorTag>()) return timers.PlayerTimeUntilActivationWithoutUpgrades;
  if (interactor.Has<EmployeeZoneInteractorTag>()) return timers.CarrierTimeUntilActivationWithoutUpgrades;
  if (interactor.Has<ClientZoneInteractorTag>()) return timers.ClientTimeUntilActivationWithoutUpgrades;
  if (interactor.Has<SelfInteractorTag>()) return timers.AutoResourceSpawnTimeWithoutUpgrades;
  return -1;
}

}  // namespace

void ZoneTimerSystem::Run() {
  if (_gameplay.IsEmpty() || !_nextLevel.IsEmpty()) return;
  for (auto [zone, kind, inside, timers] : _zones) {
    for (const ecs::Entity interactor : inside.Interactors) {
      if (interactor.IsAlive()) Process(zone, timers, interactor);
    }
  }
}

void InteractionActivationProcessing::Process(ecs::Entity zone, InteractionTimers& timers, ecs::Entity interactor) {
  auto& countdowns = timers.RemainingTimeUntilActivationPerInteractor;
  const auto countdown = countdowns.find(interactor);
  // An interactor without an entry has not been counted yet, and this system does not create one
  // for it.
  if (countdown == countdowns.end() || countdown->second > engine::kEpsilon) return;
  // Several interactors can run out in the same pass, so each is appended to the zone's signal.
  zone.Get<ActivateZoneSignal>().ActivatedBy.push_back(interactor);
  // The refill overwrites the rest instead of adding to it: at -0.01 with an interval of 0.5, the
  // next countdown starts from 0.5, not 0.49.
  countdown->second = InteractionTimerProcessing::MaxTimeUntilActivationWithUpgrades(*_config, timers, interactor);
}

void InteractionTimerProcessing::Process(ecs::Entity /*zone*/, InteractionTimers& timers, ecs::Entity interactor) {
  // An existing entry is left as it is. A new one gets its full interval and loses the current
  // frame at once: 0.5 becomes 0.48 after a frame of 0.02.
  const auto [countdown, isNew] = timers.RemainingTimeUntilActivationPerInteractor.try_emplace(interactor);
  if (isNew) countdown->second = MaxTimeUntilActivationWithUpgrades(*_config, timers, interactor);
  countdown->second -= _time->DeltaTime;
}

float InteractionTimerProcessing::MaxTimeUntilActivationWithUpgrades(const UpgradesConfig& config,
                                                                     const InteractionTimers& timers,
                                                                     ecs::Entity interactor) {
  const auto* speed = interactor.Find<ZoneInteractor>();  // a source need not have one
  const int upgrade = speed != nullptr ? speed->InteractionSpeedUpgradeType : kNoUpgrade;
  const float base = BaseInterval(timers, interactor);
  return upgrade == UpgradesData::PlayerCapacityUpgradeId ? UpgradedPlayerInteractionDuration(config, upgrade, base)
                                                          : UpgradesData::GetUpgradedDuration(base, upgrade);
}

float InteractionTimerProcessing::UpgradedPlayerInteractionDuration(const UpgradesConfig& config, int upgradeType,
                                                                    float time) {
  const auto level = static_cast<float>(UpgradesData::GetCurrentLevel(upgradeType));
  // At level 3 with 10 percent per level the factor is 1 - 3 * 0.01 * 10 = 0.7, so 2 seconds
  // become 1.4. From 100 percent on, the clamp holds the duration at 0 and keeps it from turning
  // negative.
  return time * std::max(0.0F, 1 - level * 0.01F * config.interactionSpeedPercentageIncreasePerPlayerCapacityLevel);
}

}  // namespace mechanic
