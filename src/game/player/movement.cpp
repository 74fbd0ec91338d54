/*
 * Steps the player's agent by the latest move signal and publishes the speed ratio to the animator
 * and in MovingUnit, zero included, so that both return to standing.
 */
#include "game/player/movement.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kSweepMargin = 0.1F;  // metres looked ahead beyond the step

}  // namespace

void PlayerMoveProcessing::Run() {
  const engine::Vec3 direction = MoveDirection();
  // This is the squared length: a stick tilted by 0.5 gives a ratio of 0.25, while the step below
  // is half of a full one.
  const float speedRatio = std::min(glm::dot(direction, direction), 1.0F);
  for (auto [player, animator, navigation, body, view] : _players) {
    animator.Animator->SetWalkSpeed(speedRatio);
    player.Set(MovingUnit{speedRatio});
    if (speedRatio <= engine::kEpsilon) return;

    const float distance = _time->DeltaTime * navigation.Agent->speed;
    if (CanMove(*body.Rigidbody, direction, distance)) navigation.Agent->Move(direction * distance);
    // A blocked player still turns towards the stick.
    view.Transform->SetRotation(engine::LookRotation(direction));
  }
}

engine::Vec3 PlayerMoveProcessing::MoveDirection() const {
  if (_input.IsEmpty() || _gameplay.IsEmpty()) return engine::kZero;
  const engine::Vec2 input = _input.Last().Get<InputMove2DSignal>().MoveDirection2D;
  return {input.x, 0, input.y};
}

bool PlayerMoveProcessing::CanMove(const engine::Rigidbody& body, engine::Vec3 direction, float distance) {
  return !body.SweepTest(direction, distance + kSweepMargin);
}

}  // namespace game
