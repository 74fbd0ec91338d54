// How a carrier walks: steering for its target, turning to face it, its speed and its stride.
#pragma once

#include "frame/time_service.h"
#include "game/player/animator.h"
#include "game/stairs/depth.h"
#include "mechanic/zones/navigation.h"
#include "npc/carriers/carrier.h"
#include "shell/states/game_state.h"

namespace npc {

// It acts in every pass, which covers a purchase, a new carrier and the end of a climb alike. The stairs have a speed
// of their own.
class UpdateSpeedOfUpgradedCarrier final : public ecs::RunSystem {
 public:
  void Run() override;

  static float MaxSpeedWithUpgrades(float maxSpeedWithoutUpgrades);

 private:
  ecs::Filter<mechanic::CarrierTag, mechanic::Navigation>::Without<game::OnStairs> _npc{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

class MoveCarrierToTarget final : public ecs::RunSystem {
 public:
  static constexpr float MininimumAgentVelocityToRotate = 0.5F;  // metres a second

  void Run() override;

  void MoveToTargetPosition(const mechanic::Navigation& navigation, ecs::Entity targetEntity,
                            engine::Vec3 standingOffset = {}) const;

  // It has all but stopped, and is not held facing the stairs.
  static bool CanRotate(const engine::NavMeshAgent& agent);
  // One pass's share of a turn on the ground plane. With no direction to look in, it keeps its heading.
  static void RotateToTargetLook(const engine::NavMeshAgent& agent, engine::Vec3 targetLook,
                                 const frame::TimeService& time);

 private:
  ecs::Filter<mechanic::CarrierTag, mechanic::MovementTarget, mechanic::Navigation> _npc{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
  ecs::Service<frame::TimeService> _time{this};
};

class CarrierWalkSpeedTracker final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, mechanic::Navigation, game::PlayerAnimator> _npc{this};
};

}  // namespace npc
