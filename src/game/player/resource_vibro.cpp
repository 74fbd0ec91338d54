/*
 * Asks for at most one tick for gains and one for losses per pass, however many entities match.
 */
#include "game/player/resource_vibro.h"

#include "shell/services/haptics.h"

namespace game {

void PlayerResourceVibro::Run() {
  if (_gameplay.IsEmpty()) return;
  const shell::VibroSignal tick{engine::HapticPreset::RigidImpact};
  if (!_gained.IsEmpty()) GetWorld().NewEntity(tick);
  if (!_lost.IsEmpty()) GetWorld().NewEntity(tick);
}

}  // namespace game
