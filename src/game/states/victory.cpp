#include "game/states/victory.h"

#include "mechanic/saveload/save_loader.h"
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
  GetWorld().NewEntity(shell::CameraSwitchSignal{shell::CameraTargetId::Building, shell::CameraId::BuildingCamera,
                                                 engine::BlendStyle::EaseInOut});
  GetWorld().NewEntity(shell::ShowScreenTag::Of(shell::MainScreens::RoundCompleted));
  _wallets->TransitRewardToPlayer();
  shell::ProgressionInfo::SetCurrentLevel(shell::ProgressionInfo::CurrentLevel() + 1);
  shell::ProgressionInfo::Save();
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

void OnRoundCompletedEnter::WipeInventories() {
  for (const ecs::Entity holder : _employees.Entities()) WipeInventory(mechanic::InventoryOf(holder));
  for (const ecs::Entity holder : _transformerInputs.Entities()) WipeInventory(mechanic::InventoryOf(holder));
  for (const ecs::Entity holder : _transformerOutputs.Entities()) WipeInventory(mechanic::InventoryOf(holder));
}

void OnRoundCompletedEnter::WipeInventory(mechanic::InventoryComponent& inventory) {
  for (const int type : inventory.resourceTypeIdsOfWhatInventoryCanStore) {
    inventory.AddResource(type, -inventory.ResourceAmountOfType(type));
  }
}

}  // namespace game
