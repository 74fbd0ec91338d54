/*
 * Steers carriers to the standing point of their target, sets their speed from the upgrade and
 * passes their pace to the animator. The destination is set anew in every gameplay pass, so a
 * moving target is followed. Once a carrier has nearly stopped, the same pass turns its figure
 * towards that point.
 */
#include "npc/carriers/walking.h"

#include "game/mining/fragments.h"
#include "mechanic/upgrades/upgrades_data.h"

namespace npc {
namespace {

constexpr float kTurnRate = 5;           // the share of the remaining turn that is made in a second
constexpr float kArrivedWithin = 0.05F;  // metres; any nearer, the way to a point is only rounding noise

engine::Vec3 StandingPointOf(ecs::Entity target) {
  // A wall is approached at its first cluster that is not empty. With none left, the search goes
  // on to the carrier transform and then to the target's own position.
  if (const auto* wall = target.Find<game::BreakableResourceGround>()) {
    if (const auto* face = wall->GroundComponent->GetFirstNonEmptyCluster()) return face->GroundPosition;
  }
  const auto* points = target.Find<mechanic::MovementTargetsForNPC>();
  if (points != nullptr && points->CarrierTargetTransform) return points->CarrierTargetTransform->Position();
  return frame::PositionOf(target);
}

}  // namespace

void UpdateSpeedOfUpgradedCarrier::Run() {
  if (_gameplay.IsEmpty()) return;
  // Starts from the speed without upgrades each time, so repeated passes do not compound the
  // bonus.
  for (auto [carrier, navigation] : _npc)
    navigation.Agent->speed = MaxSpeedWithUpgrades(navigation.MaxSpeedWithoutUpgrades);
}

float UpdateSpeedOfUpgradedCarrier::MaxSpeedWithUpgrades(float maxSpeedWithoutUpgrades) {
  const int percent = mechanic::UpgradesData::GetUpgradeValue(mechanic::UpgradesData::CarrierSpeedUpgradeId);
  // The upgrade is a percentage: with 20, a base speed of 3 becomes 3 * 1.2 = 3.6.
  return maxSpeedWithoutUpgrades * (1 + static_cast<float>(percent) * 0.01F);
}

void MoveCarrierToTarget::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [carrier, target, navigation] : _npc) {
    MoveToTargetPosition(navigation, target.TargetEntity, carrier.Get<StandingOffset>().Offset);
  }
}

void MoveCarrierToTarget::MoveToTargetPosition(const mechanic::Navigation& navigation, ecs::Entity targetEntity,
                                               engine::Vec3 standingOffset) const {
  engine::NavMeshAgent& agent = *navigation.Agent;
  if (!agent.IsOnNavMesh() || !targetEntity.Has<frame::EngineView>()) return;
  const engine::Vec3 destination = StandingPointOf(targetEntity) + standingOffset;
  agent.SetDestination(destination);

  const engine::Vec3 way = engine::Flat(destination - agent.Owner().Position());
  if (CanRotate(agent) && glm::length(way) > kArrivedWithin) RotateToTargetLook(agent, way, *_time);
}

bool MoveCarrierToTarget::CanRotate(const engine::NavMeshAgent& agent) {
  return glm::length(agent.Velocity()) < MininimumAgentVelocityToRotate && agent.updateRotation;
}

void MoveCarrierToTarget::RotateToTargetLook(const engine::NavMeshAgent& agent, engine::Vec3 targetLook,
                                             const frame::TimeService& time) {
  const engine::Vec3 look = engine::Normalized(engine::Flat(targetLook));
  if (look == engine::kZero) return;
  engine::SceneObject& figure = agent.Owner();
  // A pass of 0.02 s makes 0.02 * 5 = 0.1 of the remaining turn; from 0.2 s on, the clamp
  // completes it.
  figure.SetRotation(engine::Slerp(engine::LookRotation(engine::Flat(figure.Forward())), engine::LookRotation(look),
                                   engine::Clamp01(time.DeltaTime * kTurnRate)));
}

void CarrierWalkSpeedTracker::Run() {
  for (auto [carrier, navigation, view] : _npc) {
    const engine::NavMeshAgent& agent = *navigation.Agent;
    // The stride is a share of the agent's own top speed; the test avoids dividing by 0.
    view.Animator->SetWalkSpeed(agent.speed > 0 ? glm::length(agent.Velocity()) / agent.speed : 0);
  }
}

}  // namespace npc
