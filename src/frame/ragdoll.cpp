/*
 * Flips colliders, bodies and animator together, so that either physics or animation moves the
 * figure, not both.
 */
#include "frame/ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace frame {

void RagdollComponent::SetMode(bool enabled) const {
  for (const auto& collider : Colliders) collider->SetEnabled(enabled);
  // Kinematic bodies ignore forces, hence the inverted flag.
  for (const auto& body : Bodies) body->SetKinematic(!enabled);
  Animator->SetEnabled(!enabled);
  if (HitTrigger) HitTrigger->SetEnabled(!enabled);
}

}  // namespace frame
