/*
 * Carries climbers across the links at the two ends of the stairs and feeds their animators.
 * StartTraversingOffMeshLink takes hold of an agent that stands on a link once its climb clip
 * plays, and TraverseOffMeshLink then moves it by the clip's progress until it can be released on
 * the far side. TraversingNavMeshLink is the state that passes between the two, and the other
 * systems turn velocity, overrides and the climb signals into animator parameters.
 */
#include "game/stairs/climb_animation.h"

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "engine/tween/tween.h"

namespace game {
namespace {

constexpr std::string_view kClimbTransitionTag = "ClimbTransition";
constexpr float kTurnDuration = 0.25F;  // seconds

engine::AnimatorStateInfo BaseStateOf(const PlayerAnimator& person) {
  return person.Animator->animator->CurrentState();
}

}  // namespace

void OnStairsExitCleanupClimbingLogic::Run() {
  // With the override gone, the next climb takes its direction from velocity again.
  for (const ecs::Entity climber : _climbers.Entities()) climber.Remove<ClimbDirection>();
}

void StartTraversingOffMeshLink::Run() {
  for (auto [climber, person, navigation, onStairs] : _climbers) {
    engine::NavMeshAgent& agent = *navigation.Agent;
    // Both conditions are needed: the agent reaches the link before the animator reaches the clip,
    // and until then nothing is changed and the test is repeated on the next run.
    if (!agent.IsOnOffMeshLink() || BaseStateOf(person).Tag != kClimbTransitionTag) continue;

    const engine::LinkEnds link = agent.CurrentOffMeshLink();  // a copy, as the warp leaves the link
    agent.Warp(link.Start);
    agent.SetStopped(true);
    climber.Set(TraversingNavMeshLink{link.Start, link.End});
  }
}

void TraverseOffMeshLink::Run() {
  for (auto [climber, person, navigation, link, onStairs] : _climbers) {
    engine::NavMeshAgent& agent = *navigation.Agent;
    // Clamping makes a clip that has run past its end, say at 1.07, count as exactly 1, so the
    // crossing finishes at EndPosition instead of overshooting it. At 0.5 the climber is halfway.
    const float progress = engine::Clamp01(BaseStateOf(person).NormalizedTime);
    agent.Owner().SetPosition(engine::Lerp(link.StartPosition, link.EndPosition, progress));
    if (progress < 1) continue;

    // The agent is put on the far side before it is let go, so it resumes from there.
    agent.Warp(link.EndPosition);
    agent.SetStopped(false);
    ++onStairs.CompletedLinksCount;
    // Frees the climber for its next link, and lets MovePlayerToTargetOnStairs steer a player
    // again.
    climber.Remove<TraversingNavMeshLink>();
  }
}

void ClimbDirectionUpdate::Run() {
  for (auto [climber, person, navigation, onStairs] : _climbers) {
    const float rise = navigation.Agent->Velocity().y;
    // A climber with no vertical speed matches neither test and keeps the direction it had last.
    if (rise > engine::kEpsilon) person.Animator->SetClimbDirection(1);
    if (rise < -engine::kEpsilon) person.Animator->SetClimbDirection(-1);
  }
}

void ClimbAnimationsTracker::Run() {
  // This writes the same parameter as ClimbDirectionUpdate, so the override wins only when this
  // system runs after that one.
  for (auto [climber, person, onStairs, climb] : _directed) person.Animator->SetClimbDirection(climb.Direction);
  for (auto [climber, person, view, signal] : _starting) {
    person.Animator->SetStartClimbType(static_cast<int>(signal.StartClimbType));
    const engine::Quat facingStairs = engine::LookRotation(-signal.StairsTransform->Up());
    engine::TweenRotation(view.Transform, facingStairs, kTurnDuration).SetEase(engine::Ease::InOutSine);
  }
  for (auto [climber, person, signal] : _gettingOff) {
    person.Animator->SetEndClimbType(static_cast<int>(signal.EndClimbType));
  }
  for (auto [climber, person, signal] : _ending) person.Animator->ResetClimbAnimations();
}

}  // namespace game
