// Asking the colliders what is where, and hearing when they meet.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/physics/collider.h"

namespace engine {

struct RaycastHit {
  Ref<Collider> Other;
  Vec3 Point{};
  Vec3 Normal{};
  float Distance = 0;
};

// The nearest solid collider along a ray: of the given layer, or of any. Triggers are passed through.
std::optional<RaycastHit> Raycast(const Ray& ray, float distance, std::string_view layer = {});

struct Collision {
  Ref<Collider> Other;
  Vec3 Point{};
  Vec3 Normal{};  // points away from the other
};

// For a component on a collider's object, or on that of the collider's body. It is told of each contact once, after
// the physics step in which the contact begins, and so is the other side.
class ContactListener {
 public:
  // One of the two is a trigger, and at least one belongs to a body.
  virtual void OnTriggerEnter(Collider& /*other*/) {}

  // Both are solid, and at least one is being simulated.
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace engine
