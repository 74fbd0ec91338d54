/*
 * Destroys the states without StateEnter, but only while some state has it; otherwise the current
 * one would go too.
 */
#include "shell/states/game_state.h"

namespace shell {

void StateCleanupSystem::Run() {
  if (_entered.IsEmpty()) return;
  for (const ecs::Entity state : _previous.Entities()) state.Destroy();
}

}  // namespace shell
