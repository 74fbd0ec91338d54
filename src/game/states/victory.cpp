#include "game/states/victory.h"

#include <map>

#include "mechanic/resources/storage_roles.h"
#include "mechanic/saveload/save_loader.h"
#include "mechanic/transfer/flight.h"
#include "shell/camera/camera_switcher.h"
#include "shell/levels/progression.h"
#include "shell/services/haptics.h"
#include "shell/ui/screens.h"

namespace game {

void CalculateLevelCompletionReward::Run() {
  if (!_entered.IsEmpty()) _wallets->AddRoundReward(GetCurrentBuildingReward(*_staticData));
}

int CalculateLevelCompletionReward::GetCurrentBuildingReward(const frame::IStaticData& staticData) {
  const frame::BuildingData* building = staticData.GetBuildingData(shell::ProgressionInfo::CurrentLevel());
  return building != nullptr ? building->completionReward : 0;
}

void OnRoundCompletedEnter::Run() {
  if (_entered.IsEmpty()) return;
  ShowWinVFX();
  HideCounterSigns();
  GetWorld().NewEntity(shell::CameraSwitchSignal{shell::CameraTargetId::Building, shell::CameraId::BuildingCamera,
                                                 engine::BlendStyle::EaseInOut});
  GetWorld().NewEntity(shell::ShowScreenTag::Of(shell::MainScreens::RoundCompleted));
  _wallets->TransitRewardToPlayer();
  shell::ProgressionInfo::SetCurrentLevel(shell::ProgressionInfo::CurrentLevel() + 1);
  shell::ProgressionInfo::Save();
  LandFlights();
  WipeInventories();
  GetWorld().NewEntity(shell::VibroSignal{engine::HapticPreset::Success});

  // Neither a wallet nor the level index flushes the store by itself.
  GetWorld().NewEntity(mechanic::SaveIdleGameTag{});
}

void OnRoundCompletedEnter::ShowWinVFX() {
  for (auto [entity, site, spawner] : _buildings) {
    frame::ShowParticleAt(GetWorld(), frame::ParticleType::Confetti, *spawner.SpawnTransform);
  }
}

// The win screen shows the building alone: no count of a storage or of an order stays over it, as the site's own have
// gone with its last stage.
void OnRoundCompletedEnter::HideCounterSigns() {
  for (auto [entity, counter] : _storageCounters) counter.Counter->HideSign();
  for (auto [entity, counter] : _orderCounters) counter.Counter->ToggleCounter(false);
}

// Flights stand still outside play, and the level goes with its units. So everything in the air lands in the next pass,
// and pays the player, a zone, the grinder or the building before the level is torn down.
void OnRoundCompletedEnter::LandFlights() {
  for (const ecs::Entity unit : _flying.Entities()) unit.Remove<mechanic::FlyingToDestination>();
}

void OnRoundCompletedEnter::WipeInventories() {
  for (const ecs::Entity holder : _employees.Entities()) WipeInventory(holder);
  for (const ecs::Entity holder : _transformerInputs.Entities()) WipeInventory(holder);
  for (const ecs::Entity holder : _transformerOutputs.Entities()) WipeInventory(holder);
}

// Its units go with its counters, but not those on their way to a grinder: they stay its own, in the save too, until
// they land and pay, so that the save always holds either them or their price.
void OnRoundCompletedEnter::WipeInventory(ecs::Entity holder) {
  std::map<int, int> onTheirWay;
  for (auto [unit, resource, owner] : _held) {
    if (owner.Entity != holder) continue;
    const auto* heading = unit.Find<mechanic::ResourceTargetReceiver>();
    if (heading != nullptr && heading->ReceiverEntity.Has<mechanic::GarbageCollectorTag>()) {
      onTheirWay[resource.ResourceTypeId] += resource.ResourceAmount;
    } else {
      mechanic::DestroyUnit(unit);
    }
  }
  mechanic::EmptyCounters(holder, onTheirWay);
}

}  // namespace game
