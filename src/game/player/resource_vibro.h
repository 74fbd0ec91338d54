// The tick that the player feels for each unit that arrives or leaves, during play.
#pragma once

#include "mechanic/resources/inventory.h"
#include "mechanic/zones/interactors.h"
#include "shell/states/game_state.h"

namespace game {

class PlayerResourceVibro final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::PlayerInteractorTag, mechanic::FinishedResourceCollectionSignal> _gained{this};
  ecs::Filter<mechanic::PlayerInteractorTag, mechanic::LostResourceSignal> _lost{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

}  // namespace game
