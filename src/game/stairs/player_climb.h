// The player takes the stairs by choice: a push up or down beside them hands it over to its agent, which walks it to
// the next floor while the camera follows and the stick only says whether to go on.
#pragma once

#include "ecs/ecs.h"
#include "game/player/input.h"
#include "game/player/movement.h"
#include "game/stairs/climb.h"
#include "game/stairs/climb_animation.h"
#include "game/states/game_config.h"
#include "mechanic/zones/interactors.h"
#include "shell/camera/camera_switcher.h"

namespace game {

struct PlayerClimbInputDirection {
  int Direction = 0;  // +1 up, -1 down, 0 neither
};

// The floor that the player is being walked to.
struct PlayerTargetStairsZone {
  int ZoneDepth = 0;
  engine::Vec3 MovementTargetPosition{};
};

// On the player, until the end of the list: walk from this zone in the direction of the stick.
struct SetStairsMovementTargetSignal {
  StairsZone ClosestStairs;
};

// The camera for the floor that the player is on, or on its way to.
shell::CameraId CameraOfFloor(ecs::Entity player);

class PlayerEnterStairs final : public ecs::RunSystem {
 public:
  static constexpr float ClimbStartJoystickInputYAxisThreshold = 0.75F;

  explicit PlayerEnterStairs(engine::Ref<GameConfig> gameConfig) : _gameConfig(gameConfig) {}

  void Run() override;

 private:
  // Notes the player's wish, and lets it in if the zone is near. True if no further zone or signal is to be tried.
  bool Offer(ecs::Entity stairs, ecs::Entity player, int direction) const;

  engine::Ref<GameConfig> _gameConfig;
  ecs::Filter<StairsZone, frame::EngineView> _zones{this};
  ecs::Filter<mechanic::PlayerInteractorTag, mechanic::Navigation, frame::EngineView,
              DepthMeter>::Without<FinishingClimbTag>
      _players{this};
  ecs::Filter<InputMove2DSignal> _input{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

class SetPlayerTargetOnStairs final : public ecs::RunSystem {
 public:
  explicit SetPlayerTargetOnStairs(engine::Ref<GameConfig> gameConfig) : _gameConfig(gameConfig) {}

  void Run() override;

 private:
  engine::Ref<GameConfig> _gameConfig;
  ecs::Filter<mechanic::PlayerInteractorTag, mechanic::Navigation, DepthMeter, PlayerClimbInputDirection,
              SetStairsMovementTargetSignal>
      _players{this};
};

class MovePlayerToTargetOnStairs final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::Navigation, PlayerTargetStairsZone>::Without<TraversingNavMeshLink> _players{this};
};

class PlayerResetNavigationPathOnStairsExit final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::PlayerInteractorTag, mechanic::Navigation, EndStairsClimbSignal> _players{this};
};

class EnablePlayerMovementOnStairsExit final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<LockMovementTag, EndStairsClimbSignal> _players{this};
};

}  // namespace game
