// Switching a figure between being animated and falling limp.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
}  // namespace engine

namespace frame {

// A component of the figure's entity.
struct RagdollComponent {
  std::vector<engine::Ref<engine::Collider>> Colliders;
  std::vector<engine::Ref<engine::Rigidbody>> Bodies;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Collider> HitTrigger;  // optional; on only while the figure is animated

  void SetMode(bool enabled) const;
};

}  // namespace frame
