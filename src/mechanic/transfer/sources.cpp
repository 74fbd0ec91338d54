/*
 * Turns the activation of a source's zone into requests for new units. ResourceSourceComponent
 * puts its authored settings on the entity as ResourceSource and tags.
 * SpawnResourcesFromActivatedSource reads these, picks a receiver for each living activator and
 * leaves a SpawnResource entity, which transfer.cpp serves.
 */
#include "mechanic/transfer/sources.h"

#include "engine/content/check.h"
#include "mechanic/resources/unit.h"
#include "mechanic/transfer/transfer.h"
#include "mechanic/zones/interactors.h"

namespace mechanic {

void ResourceSourceComponent::Describe(engine::Fields& fields) {
  fields("spawnedResourceTypeId", spawnedResourceTypeId);
  fields("spawnPosition", spawnPosition);
  fields("resourcesConfig", resourcesConfig);
  fields("autoSpawnEnabled", autoSpawnEnabled);
  fields("directCollectionIsEnabled", directCollectionIsEnabled);
}

void ResourceSourceComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(spawnPosition, *this, "spawnPosition");
  ExpectResource(check, *this, resourcesConfig, spawnedResourceTypeId);
}

// Relies on what Validate asks for: the config and its entry for the type are used here without a
// test.
void ResourceSourceComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  const auto prefab = resourcesConfig->GetResourceParameters(spawnedResourceTypeId).spawnedResourcePrefab;
  // The type id comes from the prefab's own template, so later requests name the type that the
  // unit itself carries.
  entity.Set(
      ResourceSource{prefab, spawnPosition, ResourceUnitTemplate::Of(prefab->Root()).resourceTypeId, autoSpawnEnabled});
  if (autoSpawnEnabled) entity.Get<SelfInteractorTag>();
  if (directCollectionIsEnabled) entity.Get<DirectCollectionSourceTag>();
}

void SpawnResourcesFromActivatedSource::Run() {
  for (auto [zone, source, signal] : _sources) {
    for (const ecs::Entity activator : signal.ActivatedBy) {
      if (!activator.IsAlive()) continue;
      const ecs::Entity receiver = ReceiverOf(zone, source.SpawnedResourceTypeId, activator);
      if (receiver.IsNull()) continue;
      // The zone goes in as the payer. Neither counting flag is set, so the unit is booked as not
      // yet counted at the receiver.
      GetWorld().NewEntity(SpawnResource{source.SpawnedResourceTypeId, source.SpawnPosition, zone, receiver});
    }
  }
}

// A source that fills a storage gives to nobody else, even when that storage is full.
ecs::Entity SpawnResourcesFromActivatedSource::ReceiverOf(ecs::Entity source, int type, ecs::Entity activator) const {
  if (const auto* reference = source.Find<ReferenceToResourceStorage>()) {
    const ecs::Entity storage = FindHolder(_storages, reference->StorageId);
    // Null stands for a full storage as well as for one that isn't found, and Run skips both.
    return !storage.IsNull() && InventoryOf(storage).HasSpaceFor(type, 1) ? storage : ecs::Entity();
  }
  const bool collects = activator.Has<EmployeeZoneInteractorTag>() && source.Has<DirectCollectionSourceTag>();
  return collects ? activator : ecs::Entity();
}

}  // namespace mechanic
