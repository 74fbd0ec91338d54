#include "game/stairs/player_climb.h"

#include "engine/navigation/agent.h"

namespace game {
namespace {

int ClimbWishOf(const InputMove2DSignal& input) {
  if (input.MoveDirection2D.y > PlayerEnterStairs::ClimbStartJoystickInputYAxisThreshold) return 1;
  if (input.MoveDirection2D.y < -PlayerEnterStairs::ClimbStartJoystickInputYAxisThreshold) return -1;
  return 0;
}

}  // namespace

shell::CameraId CameraOfFloor(ecs::Entity player) {
  int depth = 0;
  if (const auto* meter = player.Find<DepthMeter>()) depth = meter->CurrentDepth;
  if (const auto* target = player.Find<PlayerTargetStairsZone>()) depth = target->ZoneDepth;
  return depth == 0 ? shell::CameraId::DefaultCamera : shell::CameraId::MinesCamera;
}

void PlayerEnterStairs::Run() {
  if (_zones.IsEmpty() || _gameplay.IsEmpty()) return;
  for (auto [player, navigation, view, depth] : _players) {
    if (_input.IsEmpty()) {
      player.Set(PlayerClimbInputDirection{0});
    } else if (!navigation.Agent->IsOnOffMeshLink()) {
      const int direction = ClimbWishOf(_input.First().Get<InputMove2DSignal>());
      player.Set(PlayerClimbInputDirection{direction});
      if (direction != 0) EnterNearbyZone(player);
    }
  }
}

void PlayerEnterStairs::EnterNearbyZone(ecs::Entity player) const {
  const auto* target = player.Find<PlayerTargetStairsZone>();
  for (auto [entity, zone, view] : _zones) {
    if (target != nullptr && target->ZoneDepth == zone.ZoneDepth) return;
    if (player.Has<LockMovementTag>() && zone.ZoneDepth == 0) return;
    if (glm::distance(frame::PositionOf(player), view.Transform->Position()) < _gameConfig->stairsRadius) {
      player.Set(SetStairsMovementTargetSignal{zone});
      return;
    }
  }
}

void SetPlayerTargetOnStairs::Run() {
  for (auto [player, navigation, depth, wish, signal] : _players) {
    const engine::Ref<engine::SceneObject> target = signal.ClosestStairs.OpenTarget(wish.Direction);
    if (!target) return;

    const shell::CameraId previousCamera = CameraOfFloor(player);
    const int newDepth = signal.ClosestStairs.DepthTowards(wish.Direction);
    player.Set(PlayerTargetStairsZone{newDepth, target->Position()});
    player.Get<LockMovementTag>();
    // The stick no longer sets the pace, and a player who stood still would glide to the stairs.
    if (const auto* person = player.Find<PlayerAnimator>()) person->Animator->SetWalkSpeed(1);

    // Deeper floors keep the camera, unless the player was bound for the surface and has turned back.
    const shell::CameraId camera = CameraOfFloor(player);
    if (newDepth > 1 && camera == previousCamera) continue;
    GetWorld().NewEntity(shell::CameraSwitchSignal{.targetId = shell::CameraTargetId::DefaultCameraTarget,
                                                   .cameraId = camera,
                                                   .VistrelBlend = engine::BlendStyle::EaseInOut,
                                                   .BlendTime = _gameConfig->minesCameraTransitionDuration});
  }
}

void MovePlayerToTargetOnStairs::Run() {
  for (auto [player, navigation, target] : _players) navigation.Agent->SetDestination(target.MovementTargetPosition);
}

void PlayerResetNavigationPathOnStairsExit::Run() {
  for (auto [player, navigation, signal] : _players) {
    navigation.Agent->ResetPath();
    player.Remove<PlayerTargetStairsZone>();
  }
}

void EnablePlayerMovementOnStairsExit::Run() {
  for (const ecs::Entity player : _players.Entities()) player.Remove<LockMovementTag>();
}

}  // namespace game
