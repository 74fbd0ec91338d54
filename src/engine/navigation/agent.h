// An agent walks its object over the navigation mesh: to a destination by itself, or step by step as it is told.
#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/nav_map.h"
#include "engine/scene/listed.h"

namespace engine {

// The object's origin is the agent's feet. It is switched on and off with SetEnabled; off, it forgets its journey.
// Agents give way to each other but never hold each other up: where there is no room they brush past.
class NavMeshAgent final : public Listed<NavMeshAgent> {
 public:
  float speed = 3.5F;        // metres a second
  float acceleration = 8;    // metres a second squared, for setting off and for braking
  float angularSpeed = 720;  // degrees a second
  float stoppingDistance = 0;
  float radius = 0.35F;        // the room that other agents leave it
  bool updateRotation = true;  // it turns to face the way it walks
  bool updateUpAxis = true;    // and in turning leans with the ground, instead of staying upright

  void Describe(Fields& fields) override;

  // False while it is disabled, before the first bake, and far from every floor.
  bool IsOnNavMesh() const { return _place.has_value(); }

  // Costs nothing while the point stays the same. One that can't be reached leads to the nearest that can. The
  // destination lasts, through warps and rebakes, until it is replaced or reset.
  void SetDestination(Vec3 destination);
  const std::optional<Vec3>& Destination() const { return _destination; }
  void ResetPath();

  // Metres to the end of the path, which the stopping distance is measured from too. 0 with no path.
  float RemainingDistance() const;

  // The turning points from here to the end of the path, or to its first link.
  const std::vector<Vec3>& Corners() const { return _corners; }

  // Metres a second in its last update, direct moves included; exactly zero at rest.
  Vec3 Velocity() const { return _velocity; }

  // A stopped agent halts at once, keeps its path, and leaves its object wherever others put it.
  bool IsStopped() const { return _isStopped; }
  void SetStopped(bool stopped);

  // Steps by `offset` at once, sliding along the mesh's edge. It has no effect on a link or on stairs.
  void Move(Vec3 offset);

  // Puts it at the nearest place to `position`, and off its link; false if there is none. It steps on no link in the
  // frame of a warp, so that the game always sees it between two links.
  bool Warp(Vec3 position);

  // At the start of a link the agent waits, whatever becomes of its destination or of the mesh, until it is warped.
  bool IsOnOffMeshLink() const { return _link.has_value(); }
  const LinkEnds& CurrentOffMeshLink() const;  // Start is the end that it waits at

 private:
  friend class NavigationWorld;

  void OnEnable() override;
  void OnDisable() override;

  void Advance(float seconds);
  void OnMapChanged();

  bool IsDisplaced() const;
  void Locate(Vec3 position);
  void PlaceObject();
  void Plan();
  void RefreshCorners();
  float LegLength() const;
  void FollowRoute(float seconds);
  void Walk(float distance);
  bool Swerve(Vec3 forward, float distance);
  void Turn(Vec3 heading, float seconds);

  std::optional<NavPlace> _place;
  Vec3 _objectPosition{};  // as the agent last left or found it
  std::optional<Vec3> _destination;
  std::optional<Route> _route;
  Corridor _corridor;
  std::vector<Vec3> _corners;
  std::optional<LinkEnds> _link;
  float _pace = 0;    // metres a second along the path
  Vec3 _travelled{};  // since the last update
  Vec3 _velocity{};
  bool _isStopped = false;
  bool _wasWarped = false;  // since the last update
};

}  // namespace engine
