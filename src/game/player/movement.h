// Walking the player where the stick points: at full speed at once, and sliding along whatever is in the way.
#pragma once

#include "frame/time_service.h"
#include "game/player/animator.h"
#include "game/player/input.h"
#include "mechanic/zones/interactors.h"
#include "mechanic/zones/navigation.h"
#include "shell/input/physics_bridges.h"
#include "shell/states/game_state.h"

namespace game {

// The stairs are moving the player, so the stick doesn't.
struct LockMovementTag {};

struct MovingUnit {
  float CurrentSpeedRatio = 0;  // 0 standing, 1 at full speed
};

class PlayerMoveProcessing final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  engine::Vec3 MoveDirection() const;  // none outside play
  static bool CanMove(const engine::Rigidbody& body, engine::Vec3 direction, float distance);

  ecs::Filter<mechanic::PlayerInteractorTag, PlayerAnimator, mechanic::Navigation, shell::RigidbodyComponent,
              frame::EngineView>::Without<LockMovementTag>
      _players{this};
  ecs::Filter<InputMove2DSignal> _input{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
  ecs::Service<frame::TimeService> _time{this};
};

}  // namespace game
