// The grinder's output can count more money than its pile has room to show. As soon as anybody takes from it, that
// surplus goes straight into the wallet.
#pragma once

#include "game/transform/grinder.h"
#include "mechanic/resources/stack.h"
#include "mechanic/transfer/flight.h"
#include "mechanic/transfer/transfer.h"
#include "shell/currency/wallets.h"
#include "shell/states/game_state.h"

namespace game {

class TakeOverflowMoneyFromGrinderStorage final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  void CollectOverflowMoney(ecs::Entity storage) const;
  int MoneyComingTo(ecs::Entity storage) const;

  ecs::Filter<mechanic::TransferResourceSignal> _transfers{this};
  ecs::Filter<GrinderMoneyStorageTag, mechanic::ResourceInventory, mechanic::ResourceStorage> _storages{this};
  ecs::Filter<mechanic::ResourceUnit, mechanic::ResourceTargetReceiver> _flying{this};
  ecs::Filter<mechanic::SpawnResource> _spawning{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
  ecs::Service<shell::WalletsFacade> _wallets{this};
};

}  // namespace game
