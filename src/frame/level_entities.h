// What the frame knows of levels: which entities end with one, and when a new one stands.
#pragma once

#include "ecs/ecs.h"
#include "engine/scene/scene_object.h"

namespace frame {

// The entity is destroyed when the next level spawns.
struct LevelEntityTag {};

// Lives until the level spawner's group runs again.
struct LevelSpawnedSignal {};

// Spawns each ViewElement of the object and its active descendants onto a new level entity, parents first.
void SpawnLevelEntities(const engine::SceneObject& root, ecs::World& world);

}  // namespace frame
