// A body is an object that moves among the colliders, either by hand (kinematic) or under gravity and impulses.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace engine {

// The colliders on its object and below are its own. The first solid one on the object itself is what is simulated.
class Rigidbody final : public Component {
 public:
  float mass = 1;  // kilograms
  bool useGravity = true;
  std::optional<std::vector<std::string>> blockedBy;  // the layers that stop it; all, if unset

  void Describe(Fields& fields) override;
  void Validate(ContentCheck& check) const override;

  bool IsKinematic() const { return _isKinematic; }
  void SetKinematic(bool kinematic);  // it starts from rest either way

  // Metres a second. A kinematic body reports how it was moved in the last frame, and exactly zero if it was not.
  Vec3 Velocity() const;

  // Newton seconds, at once. A kinematic body takes no notice.
  void AddImpulse(Vec3 impulse);

  // The first thing that the body would run into within `distance`; `direction` may have any length. Triggers, the
  // floor that it stands on and what it is moving away from are not in its way.
  std::optional<RaycastHit> SweepTest(Vec3 direction, float distance) const;

 private:
  friend class PhysicsWorld;

  void OnCreate() override { WatchTransform(); }
  void OnEnable() override;
  void OnTransformChanged() override;

  Collider* MainCollider() const;
  bool MeasureMotion(float seconds);  // false once it is at rest

  bool _isKinematic = false;
  int _number = 0;  // tells its shapes from those of other bodies
  std::vector<int> _shapes;
  Vec3 _lastPosition{};
  Vec3 _measuredVelocity{};
  bool _isMeasured = false;
};

}  // namespace engine
