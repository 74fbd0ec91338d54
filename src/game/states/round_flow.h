// A round from end to end: what happens when the game starts and as each state is entered.
#pragma once

#include "ecs/ecs.h"
#include "frame/level_entities.h"
#include "frame/object_pooling.h"
#include "mechanic/transfer/flight.h"
#include "shell/currency/wallets.h"
#include "shell/states/game_state.h"

namespace game {

class GameInit final : public ecs::InitSystem {
 public:
  void Init() override;

 private:
  ecs::Service<frame::IObjectPooling> _objectPooling{this};
};

// Asks for the current level, and shows the start screen once it stands.
class OnNextLevelEnter final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  void RequestLevel() const;
  void EnablePlayerCamera() const;
  void PayMoneyInTheAir() const;

  ecs::Filter<shell::NextLevelState, shell::StateEnter> _entered{this};
  ecs::Filter<mechanic::ResourceUnit, mechanic::ResourceTargetReceiver> _heading{this};
  ecs::Filter<frame::LevelSpawnedSignal> _levelSpawned{this};
  ecs::Filter<shell::NextLevelState> _nextLevel{this};
  ecs::Filter<shell::RoundCompletedState> _completed{this};
  ecs::Service<shell::WalletsFacade> _wallets{this};
};

class OnGamePlayStateEnter final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<shell::GamePlayState, shell::StateEnter> _entered{this};
};

// The level index stays, so the same level is placed again.
class OnRestartRoundEnter final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<shell::RestartRoundState, shell::StateEnter> _entered{this};
};

class OnRoundFailedEnter final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<shell::RoundFailedState, shell::StateEnter> _entered{this};
};

}  // namespace game
