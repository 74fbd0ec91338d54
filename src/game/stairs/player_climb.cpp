/*
 * Turns a push of the stick beside the stairs into a walk to the neighbouring floor.
 * PlayerEnterStairs notes the wish and signals a near zone, SetPlayerTargetOnStairs turns that
 * signal into a target and a camera switch, and MovePlayerToTargetOnStairs keeps the agent heading
 * there. PlayerTargetStairsZone holds the goal throughout, and the two exit systems clear up when
 * EndStairsClimbSignal arrives.
 */
#include "game/stairs/player_climb.h"

#include "engine/navigation/agent.h"

namespace game {
namespace {

int ClimbWishOf(const InputMove2DSignal& input) {
  // The comparison is strict: 0.8 is a wish to go up and -0.8 to go down, while exactly 0.75 is
  // none.
  if (input.MoveDirection2D.y > PlayerEnterStairs::ClimbStartJoystickInputYAxisThreshold) return 1;
  if (input.MoveDirection2D.y < -PlayerEnterStairs::ClimbStartJoystickInputYAxisThreshold) return -1;
  return 0;
}

}  // namespace

shell::CameraId CameraOfFloor(ecs::Entity player) {
  int depth = 0;
  if (const auto* meter = player.Find<DepthMeter>()) depth = meter->CurrentDepth;
  // The target outranks the meter, which changes only when a climb ends. A player at depth 1 who
  // is bound for 0 therefore already gets DefaultCamera.
  if (const auto* target = player.Find<PlayerTargetStairsZone>()) depth = target->ZoneDepth;
  return depth == 0 ? shell::CameraId::DefaultCamera : shell::CameraId::MinesCamera;
}

void PlayerEnterStairs::Run() {
  if (_gameplay.IsEmpty()) return;
  for (const ecs::Entity zone : _zones.Entities()) {
    for (auto [player, navigation, view, depth] : _players) {
      if (_input.IsEmpty()) player.Set(PlayerClimbInputDirection{0});
      // On a link the last wish stands, since Offer is not reached while the stick is in use.
      if (navigation.Agent->IsOnOffMeshLink()) continue;
      for (auto [signal, input] : _input) {
        // One accepted or settled offer ends the whole run, so the remaining zones cannot
        // overwrite its result.
        if (Offer(zone, player, ClimbWishOf(input))) return;
      }
    }
  }
}

bool PlayerEnterStairs::Offer(ecs::Entity stairs, ecs::Entity player, int direction) const {
  player.Set(PlayerClimbInputDirection{direction});
  if (direction == 0) return true;

  const StairsZone& zone = stairs.Get<StairsZone>();
  const auto* target = player.Find<PlayerTargetStairsZone>();
  // The player is already being walked to this floor, so the zone must not start a further leg
  // from it.
  if (target != nullptr && target->ZoneDepth == zone.ZoneDepth) return true;
  // A player whose movement is locked gets no new target from the surface zone.
  if (player.Has<LockMovementTag>() && zone.ZoneDepth == 0) return true;

  const bool isNear = glm::distance(frame::PositionOf(player), frame::PositionOf(stairs)) < _gameConfig->stairsRadius;
  if (isNear) player.Set(SetStairsMovementTargetSignal{zone});
  return isNear;
}

void SetPlayerTargetOnStairs::Run() {
  for (auto [player, navigation, depth, wish, signal] : _players) {
    const engine::Ref<engine::SceneObject> target = signal.ClosestStairs.OpenTarget(wish.Direction);
    if (!target) return;

    // Has to be read before the new target is set, because CameraOfFloor looks at that target.
    const shell::CameraId previousCamera = CameraOfFloor(player);
    const int newDepth = signal.ClosestStairs.DepthTowards(wish.Direction);
    player.Set(PlayerTargetStairsZone{newDepth, target->Position()});
    player.Get<LockMovementTag>();
    // The stick no longer sets the pace, and a player who stood still would glide to the stairs.
    if (const auto* person = player.Find<PlayerAnimator>()) person->Animator->SetWalkSpeed(1);

    // Deeper floors keep the camera, unless the player was bound for the surface and has turned back.
    const shell::CameraId camera = CameraOfFloor(player);
    // Going from 1 to 2 sends nothing, as both floors use MinesCamera. Going from 2 to 1 does send
    // a switch, because the depth test fails.
    if (newDepth > 1 && camera == previousCamera) continue;
    GetWorld().NewEntity(shell::CameraSwitchSignal{.targetId = shell::CameraTargetId::DefaultCameraTarget,
                                                   .cameraId = camera,
                                                   .VistrelBlend = engine::BlendStyle::EaseInOut,
                                                   .BlendTime = _gameConfig->minesCameraTransitionDuration});
  }
}

void MovePlayerToTargetOnStairs::Run() {
  // Setting the destination on each run means that a replaced target takes effect at once. A
  // climber in the middle of a link is filtered out, since TraverseOffMeshLink is moving it.
  for (auto [player, navigation, target] : _players) navigation.Agent->SetDestination(target.MovementTargetPosition);
}

void PlayerResetNavigationPathOnStairsExit::Run() {
  for (auto [player, navigation, signal] : _players) {
    navigation.Agent->ResetPath();
    // If the target stayed, MovePlayerToTargetOnStairs would give the agent a new path on its next
    // run, and CameraOfFloor would go on ignoring the meter.
    player.Remove<PlayerTargetStairsZone>();
  }
}

void EnablePlayerMovementOnStairsExit::Run() {
  for (const ecs::Entity player : _players.Entities()) player.Remove<LockMovementTag>();
}

}  // namespace game
