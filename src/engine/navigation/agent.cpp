/*
 * Walks an object along a route that the navigation map plans. Locate and Move set _place, the
 * agent's spot on the mesh, and Plan derives the route, corridor and corners from it and the
 * destination. Advance then takes up any outside move of the object, follows the route, and turns
 * the distance covered into a velocity. LegLength reads the corners, so on a floor they must be
 * refreshed after each change of _place. While _link is set, the agent doesn't walk.
 */
#include "engine/navigation/agent.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/navigation/avoidance.h"
#include "engine/navigation/navigation_world.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kArrived = 0.002F;  // metres
constexpr float kNoMove = 1e-4F;
constexpr float kLeastGain = 0.3F;  // of a swerving step's length
constexpr int kMaxCornersAFrame = 4;

}  // namespace

void NavMeshAgent::Describe(Fields& fields) {
  fields("speed", speed);
  fields("acceleration", acceleration);
  fields("angularSpeed", angularSpeed);
  fields("stoppingDistance", stoppingDistance);
  fields("radius", radius);
  fields("updateRotation", updateRotation);
  fields("updateUpAxis", updateUpAxis);
}

void NavMeshAgent::SetDestination(Vec3 destination) {
  // A disabled agent doesn't even record the destination, so it has to be set again after
  // enabling.
  if (_destination == destination || !IsLive()) return;
  _destination = destination;
  Plan();
}

void NavMeshAgent::ResetPath() {
  _destination.reset();
  _pace = 0;
  // With no destination, Plan only clears the route, corridor and corners.
  Plan();
}

float NavMeshAgent::RemainingDistance() const { return _route ? LegLength() + _route->LengthBeyond : 0; }

void NavMeshAgent::SetStopped(bool stopped) {
  _isStopped = stopped;
  if (!stopped) return;
  _pace = 0;
  _velocity = kZero;
}

void NavMeshAgent::Move(Vec3 offset) {
  if (!IsLive() || _link) return;
  if (IsDisplaced()) Locate(Owner().Position());
  if (!_place || _place->OnFlight) return;

  const MeshPoint reached = Navigation().Map().Floors().Slide(*_place, _place->Position + offset, _corridor);
  const Vec3 step = reached.Position - _place->Position;
  if (step == kZero) return;
  _place = NavPlace{reached};
  // Direct moves and walking add up here until Advance takes the sum for the velocity.
  _travelled += step;
  PlaceObject();
  if (_route) RefreshCorners();
}

bool NavMeshAgent::Warp(Vec3 position) {
  Owner().SetPosition(position);
  if (!IsLive()) return false;
  _link.reset();
  // Keeps FollowRoute from entering a link in the next Advance, which then clears the flag.
  _wasWarped = true;
  Locate(position);
  return IsOnNavMesh();
}

const LinkEnds& NavMeshAgent::CurrentOffMeshLink() const {
  if (!_link) Fail("{} is on no link", Path());
  return *_link;
}

void NavMeshAgent::OnEnable() {
  Listed::OnEnable();
  Locate(Owner().Position());
}

void NavMeshAgent::OnDisable() {
  Listed::OnDisable();
  _place.reset();
  _link.reset();
  _travelled = _velocity = kZero;
  ResetPath();
}

void NavMeshAgent::Advance(float seconds) {
  if (!_isStopped && !_link) {
    if (IsDisplaced()) Locate(Owner().Position());
    if (_route) FollowRoute(seconds);
  }
  // Takes the sum and empties it in one go: 0.07 m in 0.02 s gives 3.5 m/s, and the next update
  // starts from zero.
  _velocity = std::exchange(_travelled, kZero) / seconds;
  _wasWarped = false;
}

void NavMeshAgent::OnMapChanged() {
  if (!_place || !(_isStopped || _link)) return Locate(Owner().Position());

  // The game may be carrying the object across a link, so it is left where it is.
  _place = Navigation().Locate(_place->Position);
  Plan();
}

bool NavMeshAgent::IsDisplaced() const { return Owner().Position() != _objectPosition; }

void NavMeshAgent::Locate(Vec3 position) {
  _place = Navigation().Locate(position);
  if (_place && glm::distance(_place->Position, position) >= kNoMove) Owner().SetPosition(_place->Position);
  // Read back from the object, not copied from _place, because IsDisplaced compares exactly. The
  // object may also have been left up to 0.1 mm off, or where it was if no place was found.
  _objectPosition = Owner().Position();
  Plan();
}

void NavMeshAgent::PlaceObject() {
  Owner().SetPosition(_place->Position);
  _objectPosition = Owner().Position();
}

void NavMeshAgent::Plan() {
  // Cleared first, so that a failed plan leaves no remains of the old path.
  _route.reset();
  _corridor.clear();
  _corners.clear();
  if (_place && _destination) _route = Navigation().Map().Plan(*_place, *_destination);
  if (!_route) return;
  // Only floors have a corridor. On a flight the way is the straight line to the goal.
  if (!_place->OnFlight) _corridor = Navigation().Map().Floors().FindCorridor(*_place, _route->Goal);
  RefreshCorners();
}

void NavMeshAgent::RefreshCorners() {
  if (_place->OnFlight) {
    _corners = {_route->Goal.Position};
  } else {
    Navigation().Map().Floors().FindCorners(*_place, _route->Goal.Position, _corridor, _corners);
  }
}

// Floors are measured on the level and stairs along their slope.
float NavMeshAgent::LegLength() const {
  if (_place->OnFlight) return glm::distance(_place->Position, _route->Goal.Position);
  float length = 0;
  Vec3 from = _place->Position;
  for (const Vec3 corner : _corners) length += glm::length(Flat(corner - std::exchange(from, corner)));
  return length;
}

void NavMeshAgent::FollowRoute(float seconds) {
  const std::optional<Vec3> linkEnd = _route->LinkEnd;
  // The stopping distance counts only on the last leg. Before a link the agent must go right up to
  // its start, or it would never get onto it.
  const float ahead = LegLength() - (linkEnd ? 0 : stoppingDistance);
  if (ahead > kArrived) {
    // The pace from which it can just stop in the distance left. With an acceleration of 8, 1 m
    // allows 4 m/s, so a speed of 3.5 still rules; 0.25 m allows only 2 m/s.
    const float brakingPace = linkEnd ? speed : std::sqrt(2 * acceleration * ahead);
    _pace = std::min({_pace + acceleration * seconds, speed, brakingPace});

    const Vec3 from = _place->Position;
    // The cap keeps a long frame from carrying it past the stopping point.
    Walk(std::min(_pace * seconds, ahead));
    PlaceObject();
    _travelled += _place->Position - from;
    if (updateRotation) Turn(Flat(_place->Position - from), seconds);
  } else if (!linkEnd) {
    _pace = 0;
  }
  // The leg is measured again, since Walk may have just covered it; the agent can so reach a link
  // and start to wait in the same update.
  if (linkEnd && !_wasWarped && LegLength() <= kArrived) _link = LinkEnds{_route->Goal.Position, *linkEnd};
}

void NavMeshAgent::Walk(float distance) {
  if (_place->OnFlight) {
    _place->Position = MoveTowards(_place->Position, _route->Goal.Position, distance);
    return;
  }
  // What is left of the step after a corner goes into the next stretch: of 0.1 m with a corner
  // 0.04 m away, 0.06 m remain. A stretch longer than the step makes the distance negative and
  // ends the loop.
  for (int corner = 0; corner < kMaxCornersAFrame && distance > 0; ++corner) {
    const Vec3 toCorner = Flat(_corners.front() - _place->Position);
    const float length = glm::length(toCorner);
    // Swerving is tried only when the corner lies beyond this step, and a swerve that succeeds
    // uses up the whole step.
    if (length > distance && Swerve(toCorner / length, distance)) return;

    const Vec3 next = length > distance ? _place->Position + toCorner * (distance / length) : _corners.front();
    _place = NavPlace{Navigation().Map().Floors().Advance(next, _corridor)};
    RefreshCorners();
    distance -= length;
  }
}

// A step aside is kept only if it shortens the way, which is why an agent always arrives.
bool NavMeshAgent::Swerve(Vec3 forward, float distance) {
  const Walker walker{_place->Position, forward * _pace, radius};
  const std::optional<Vec3> aside = GiveWay(walker, _route->Goal.Position, Navigation().WalkersBeside(*this));
  if (!aside) return false;

  const float lengthBefore = LegLength();
  // The step is made for real and then measured, so all three are saved to be put back together. A
  // step of 0.1 m must shorten the leg by more than 0.03 m to be kept.
  auto before = std::tuple(_place, _corridor, _corners);
  _place = NavPlace{Navigation().Map().Floors().Slide(*_place, _place->Position + *aside * distance, _corridor)};
  RefreshCorners();
  if (lengthBefore - LegLength() > kLeastGain * distance) return true;
  std::tie(_place, _corridor, _corners) = std::move(before);
  return false;
}

void NavMeshAgent::Turn(Vec3 heading, float seconds) {
  if (glm::length(heading) < kNoMove) return;
  const Vec3 up = updateUpAxis ? _place->Normal : kUp;
  // Taking out the part of the heading along the up axis leaves a direction at right angles to it.
  const Quat facing = LookRotation(heading - up * glm::dot(heading, up), up);
  Owner().SetRotation(RotateTowards(Owner().Rotation(), facing, angularSpeed * seconds));
}

}  // namespace engine
