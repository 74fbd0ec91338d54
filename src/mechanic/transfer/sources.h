// A zone that makes units out of nothing, for a storage that it fills or for the employee who stands in it.
#pragma once

#include "frame/view.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/storage_roles.h"
#include "mechanic/zones/zone.h"

namespace mechanic {

// What the spawning system reads at run time. EntityInit fills it once from the component, so a
// later change to the component's fields doesn't reach it.
struct ResourceSource {
  engine::Ref<engine::Template> SpawnedResourcePrefab;
  engine::Ref<engine::SceneObject> SpawnPosition;
  int SpawnedResourceTypeId = 0;
  bool AutoSpawnEnabled = false;
};

// Lets an employee who activates the source receive the unit in person. It has no effect on a
// source with ReferenceToResourceStorage, which is tested first.
struct DirectCollectionSourceTag {};

class ResourceSourceComponent final : public frame::ViewComponent {
 public:
  int spawnedResourceTypeId = 0;
  engine::Ref<engine::SceneObject> spawnPosition;
  engine::Ref<ResourcesConfig> resourcesConfig;
  bool autoSpawnEnabled = false;
  bool directCollectionIsEnabled = true;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

class SpawnResourcesFromActivatedSource final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Entity ReceiverOf(ecs::Entity source, int type, ecs::Entity activator) const;

  ecs::Filter<ResourceSource, ActivateZoneSignal>::Without<LockedTag> _sources{this};
  // The storages that a reference can lead to. One that is locked or lacks SpawnersCanPutTag isn't
  // found, and its source then makes nothing.
  ecs::Filter<SpawnersCanPutTag, ResourceInventory>::Without<LockedTag> _storages{this};
};

}  // namespace mechanic
