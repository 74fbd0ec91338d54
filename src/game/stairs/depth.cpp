/*
 * Gives a minable its floor by copying the number set in content on to its entity as
 * ResourceDepth.
 */
#include "game/stairs/depth.h"

#include "engine/content/fields.h"

namespace game {

void ResourceDepthComponent::Describe(engine::Fields& fields) { fields("resourceDepth", resourceDepth); }

void ResourceDepthComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(ResourceDepth{resourceDepth});
}

}  // namespace game
