// Winning a round. The finished building, the reward, the next level's index and the emptied inventories all change in
// one frame and so reach the disk in one snapshot: the game can be killed at any moment without losing a level or
// paying for it twice.
#pragma once

#include "ecs/ecs.h"
#include "frame/particles.h"
#include "frame/static_data.h"
#include "game/buildings/building.h"
#include "game/transform/transformer.h"
#include "mechanic/resources/counters.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/transfer/custody.h"
#include "mechanic/zones/interactors.h"
#include "shell/currency/wallets.h"
#include "shell/states/game_state.h"

namespace game {

// Must run before OnRoundCompletedEnter, which moves the level index on.
class CalculateLevelCompletionReward final : public ecs::RunSystem {
 public:
  void Run() override;

  // 0 if the current level has no building.
  static int GetCurrentBuildingReward(const frame::IStaticData& staticData);

 private:
  ecs::Filter<shell::RoundCompletedState, shell::StateEnter> _entered{this};
  ecs::Service<shell::WalletsFacade> _wallets{this};
  ecs::Service<frame::IStaticData> _staticData{this};
};

class OnRoundCompletedEnter final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  void ShowWinVFX();
  void HideCounterSigns();
  void LandFlights();
  void WipeInventories();
  void WipeInventory(ecs::Entity holder);

  ecs::Filter<shell::RoundCompletedState, shell::StateEnter> _entered{this};
  ecs::Filter<mechanic::ResourceInventory, mechanic::EmployeeZoneInteractorTag> _employees{this};
  ecs::Filter<mechanic::ResourceInventory, TransformerInputTag> _transformerInputs{this};
  ecs::Filter<mechanic::ResourceInventory, TransformerOutputTag> _transformerOutputs{this};
  ecs::Filter<BuildingSite, frame::ParticleSpawner> _buildings{this};
  ecs::Filter<mechanic::FlyingToDestination> _flying{this};
  ecs::Filter<mechanic::InventoryResourceCounter> _storageCounters{this};
  ecs::Filter<mechanic::OrderResourceCounter> _orderCounters{this};
  mechanic::HeldUnits _held{this};
  ecs::Service<shell::WalletsFacade> _wallets{this};
};

}  // namespace game
