/*
 * Takes climbers through the stairs by signals. The tracker compares whether the agent is on an
 * off-mesh link with OnStairs and FinishingClimbTag, and emits the signal for the next stage.
 * StartClimb, GetOffStairs and EndClimb turn those signals into the same two components, which the
 * tracker reads again in a later pass, and switch the agent between stairs and walking settings.
 */
#include "game/stairs/climb.h"

#include "engine/navigation/agent.h"
#include "game/stairs/player_climb.h"

namespace game {
namespace {

constexpr int kLinksInAClimb = 2;

// The player passes a floor while the stick still points to an open one beyond it.
bool WantsToClimbOn(ecs::Entity climber, const StairsZone& zone) {
  const auto* wish = climber.Find<PlayerClimbInputDirection>();
  const auto* target = climber.Find<PlayerTargetStairsZone>();
  // Anyone without the player's tag fails this test and gets off at the link reached.
  return climber.Has<mechanic::PlayerInteractorTag>() && wish != nullptr && target != nullptr &&
         zone.OpenTarget(wish->Direction) && target->ZoneDepth != zone.DepthTowards(wish->Direction);
}

}  // namespace

void StairsOffMeshLinkTracker::Run() {
  // With no links there would be no nearest one to read from.
  if (_gameplay.IsEmpty() || _links.IsEmpty()) return;
  for (auto [climber, navigation] : _agents) {
    if (navigation.Agent->IsOnOffMeshLink()) {
      TrackOnLink(climber, *navigation.Agent);
    } else {
      TrackOffLink(climber);
    }
  }
}

void StairsOffMeshLinkTracker::TrackOnLink(ecs::Entity climber, engine::NavMeshAgent& agent) const {
  const engine::Vec3 position = agent.Owner().Position();
  const ecs::Entity closest = frame::Nearest(_links, position);
  const StairsNavMeshLink& link = closest.Get<StairsNavMeshLink>();

  const OnStairs* onStairs = climber.Find<OnStairs>();
  if (onStairs == nullptr) {
    const StartClimbType type = link.IsStairsTopLink ? StartClimbType::SitDown : StartClimbType::Grab;
    climber.Set(StartStairsClimbSignal{type, link.StairsTransform});
    return;
  }
  // With no link completed the climber is still on the one it started from. With the tag it is
  // already getting off, and the signal must not be repeated.
  if (onStairs->CompletedLinksCount == 0 || climber.Has<FinishingClimbTag>()) return;

  const StairsZone& zone = closest.Get<StairsZone>();
  if (WantsToClimbOn(climber, zone)) {
    agent.Warp(position);  // takes it off the link
    climber.Set(SetStairsMovementTargetSignal{zone});
  } else {
    climber.Set(GetOffStairsSignal{link.IsStairsTopLink ? EndClimbType::StandUp : EndClimbType::Release});
  }
}

void StairsOffMeshLinkTracker::TrackOffLink(ecs::Entity climber) const {
  const OnStairs* onStairs = climber.Find<OnStairs>();
  // Between its two links a climber is off them as well, with a lower count, and must not end the
  // climb there.
  if (onStairs == nullptr || onStairs->CompletedLinksCount < kLinksInAClimb) return;
  // A player warped off a link to climb on has no tag, so the climb continues.
  if (!climber.Has<FinishingClimbTag>()) return;
  const ecs::Entity closest = frame::Nearest(_links, frame::PositionOf(climber));
  climber.Set(EndStairsClimbSignal{closest.Get<StairsNavMeshLink>().LinkDepth});
}

void StartClimb::Run() {
  for (auto [climber, navigation, signal] : _climbers) {
    climber.Set(OnStairs{});
    navigation.Agent->updateRotation = false;
    navigation.Agent->speed = navigation.OnStairsSpeed;
  }
}

void GetOffStairs::Run() {
  // The tag stops the tracker from asking again and lets it end the climb once the agent has left
  // the link.
  for (const ecs::Entity climber : _climbers.Entities()) climber.Get<FinishingClimbTag>();
}

void EndClimb::Run() {
  for (auto [climber, navigation, signal] : _climbers) {
    // If OnStairs stayed, the tracker would not start a new climb at the next link.
    climber.Remove<OnStairs>();
    climber.Remove<FinishingClimbTag>();
    navigation.Agent->updateRotation = true;
    navigation.Agent->speed = navigation.MaxSpeedWithoutUpgrades;
  }
}

void DepthMeterUpdate::Run() {
  for (auto [climber, depth, signal] : _climbers) depth.CurrentDepth = signal.NewDepth;
}

}  // namespace game
