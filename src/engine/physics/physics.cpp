/*
 * Passes ray queries on to the physics world, answering distances of zero or less with no hit.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace engine {

std::optional<RaycastHit> Raycast(const Ray& ray, float distance, std::string_view layer) {
  if (distance <= 0) return std::nullopt;
  return Physics().Raycast(ray, distance, layer);
}

}  // namespace engine
