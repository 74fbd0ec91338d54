// Sending a customer or a carrier somewhere. Schedulers ask for a target; the movers read MovementTarget once the
// mechanic's late group has applied the request.
#pragma once

#include "frame/view.h"
#include "mechanic/zones/navigation.h"
#include "mechanic/zones/npc_records.h"
#include "npc/clients/waiting_line.h"
#include "shell/states/game_state.h"

namespace npc {

// With the null entity the NPC only gives up its place in line and its claim, and walks on. Lost outside play.
struct SetMovementTargetSignal {
  ecs::Entity TargetEntity;
};

// On a storage, for as long as customers are heading for it.
struct TargetedClients {
  int TargetedByClientsCount = 0;
};

class SetMovementTarget final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  void RemoveNpcFromWaitingLines(ecs::Entity npcEntity) const;
  static void RemoveNpcFromStorageTargetingCounter(ecs::Entity npcEntity);

  ecs::Filter<mechanic::Navigation, SetMovementTargetSignal, frame::EngineView> _npc{this};
  ecs::Filter<WaitingLine> _waitingLines{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

}  // namespace npc
