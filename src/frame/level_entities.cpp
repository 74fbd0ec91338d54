/*
 * Gives each view element found under the root its own entity, tagged before Spawn sees it.
 */
#include "frame/level_entities.h"

#include "frame/view.h"

namespace frame {

void SpawnLevelEntities(const engine::SceneObject& root, ecs::World& world) {
  for (ViewElement* element : root.GetComponentsInChildren<ViewElement>()) {
    element->Spawn(world.NewEntity(LevelEntityTag{}), world);
  }
}

}  // namespace frame
