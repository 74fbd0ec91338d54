/*
 * Lets a scene object move among the colliders, either placed by hand or simulated through its
 * main collider. Velocity, impulses and sweeps go to the physics world, except that a kinematic
 * body's velocity is worked out here from how far it moved between measurements. A transform
 * change hands the body over for measuring, and its flag stays set until a measurement finds it at
 * rest.
 */
#include "engine/physics/rigidbody.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Rigidbody::Describe(Fields& fields) {
  fields("isKinematic", _isKinematic);
  fields("mass", mass);
  fields("useGravity", useGravity);
  fields("blockedBy", blockedBy);
}

void Rigidbody::Validate(ContentCheck& check) const {
  check.Expect(mass > 0, *this, "`mass` must be more than 0");
  check.Expect(_isKinematic || MainCollider() != nullptr, *this, "a simulated body needs a solid collider of its own");
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic == _isKinematic) return;
  _isKinematic = kinematic;
  Collider* collider = MainCollider();
  if (collider == nullptr || !collider->IsLive()) return;
  // A shape's settings, mass included, are fixed when it is added, so the collider is taken out
  // and queued anew.
  Physics().Remove(*collider);
  Physics().Queue(*collider);
}

Vec3 Rigidbody::Velocity() const {
  const Collider* collider = _isKinematic ? nullptr : MainCollider();
  return collider != nullptr ? Physics().VelocityOf(*collider) : _measuredVelocity;
}

void Rigidbody::AddImpulse(Vec3 impulse) {
  const Collider* collider = _isKinematic ? nullptr : MainCollider();
  if (collider != nullptr) Physics().AddImpulse(*collider, impulse);
}

std::optional<RaycastHit> Rigidbody::SweepTest(Vec3 direction, float distance) const {
  const Vec3 heading = Normalized(direction);
  if (heading == kZero || distance <= 0) return std::nullopt;
  return Physics().Sweep(*this, heading, distance);
}

void Rigidbody::OnEnable() {
  _lastPosition = Owner().Position();
  _measuredVelocity = kZero;
}

void Rigidbody::OnTransformChanged() {
  // A body that moves several times between measurements is handed over only once.
  if (_isMeasured || !IsLive()) return;
  _isMeasured = true;
  Physics().Measure(*this);
}

Collider* Rigidbody::MainCollider() const {
  for (Collider* collider : Owner().GetComponents<Collider>()) {
    if (!collider->isTrigger) return collider;
  }
  return nullptr;
}

bool Rigidbody::MeasureMotion(float seconds) {
  const Vec3 position = Owner().Position();
  // Moving 0.5 m in 0.02 s gives 25 m/s; with no time elapsed the result is zero.
  _measuredVelocity = seconds > 0 ? (position - _lastPosition) / seconds : kZero;
  _lastPosition = position;
  _isMeasured = _measuredVelocity != kZero;
  return _isMeasured;
}

}  // namespace engine
