/*
 * Turns lost health into units lying on the ground. DropResourcesTracker compares the health left
 * with the units left and puts a DropResourceSignal on the minable. DropResources answers it by
 * making, for each unit, a storage object on the floor and a SpawnResource request aimed at that
 * storage. The tracker needs the health as it is after the hit, so it belongs after TakeDamage,
 * and DropResources belongs after the tracker.
 */
#include "game/mining/drops.h"

#include <algorithm>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/physics/physics.h"
#include "frame/level_entities.h"
#include "mechanic/resources/stack.h"
#include "mechanic/transfer/transfer.h"

namespace game {

void ResourceDropComponent::Describe(engine::Fields& fields) {
  fields("spawnTransform", spawnTransform);
  fields("dropDirectionType", dropDirectionType);
}

void ResourceDropComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(spawnTransform, *this, "spawnTransform");
}

void ResourceDropComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(ResourceDropper{spawnTransform, dropDirectionType});
}

void DropResourcesTracker::Run() {
  for (auto [minable, resource, health, hit] : _damaged) {
    const int units = CalculateUnitsCountToSpawn(health, resource);
    // A small hit may not free a whole unit; its damage still counts towards the next one, since
    // the sum is made from total health.
    if (units == 0) continue;
    SpawnResources(units, resource.ResourceTypeIdToSpawn, minable);
    resource.RemainingResourceUnitsCountToSpawn = std::max(0, resource.RemainingResourceUnitsCountToSpawn - units);
  }
}

// Finds how many units should still be inside at this health and releases the rest. With 5 units
// and a health of 7 out of 10, 35 / 10 rounds down to 3, so 2 drop; at 6 it is still 3, so none
// do. At 0 everything left comes out, and a maximum of 0 is treated the same way, which avoids the
// division. If health has risen, the result is 0, not a negative count.
int DropResourcesTracker::CalculateUnitsCountToSpawn(const Health& health, const MinableResource& minableResource) {
  const int expected = health.MaxHealth != 0
                           ? minableResource.TotalResourceUnitsCountToSpawn * health.RemainingHealth / health.MaxHealth
                           : 0;
  return std::max(0, minableResource.RemainingResourceUnitsCountToSpawn - expected);
}

void DropResourcesTracker::SpawnResources(int count, int resourceTypeId, ecs::Entity minable) {
  minable.Set(DropResourceSignal{resourceTypeId, count});
}

void DropResources::Run() {
  for (auto [minable, dropper, drop] : _droppers) {
    for (int unit = 0; unit < drop.ResourceUnitsCountToSpawn; ++unit) {
      const auto position = CalculateDropPosition(*dropper.SpawnTransform, dropper.DropDirectionType);
      // A unit with no floor beneath it is skipped, and the tracker has already counted it as
      // dropped. CheckDropRanges looks for such places in the content.
      if (!position) continue;
      DropResource(drop.ResourceTypeId, dropper.SpawnTransform, CreateDropStorage(*position, drop.ResourceTypeId));
    }
  }
}

engine::Quat DropResources::RandomTurn() { return engine::AngleAxis(_random.Range(0.0F, 360.0F), engine::kUp); }

float DropResources::RandomDropDistance() {
  return engine::Lerp(_config->minDropDistance, _config->maxDropDistance, _random.Value());
}

std::optional<engine::Vec3> DropResources::CalculateDropPosition(const engine::SceneObject& spawnTransform,
                                                                 DropDirectionType dropDirectionType) {
  // Forward keeps the transform's own direction; a full circle turns it about the vertical axis by
  // a random angle.
  engine::Vec3 direction = spawnTransform.Forward();
  if (dropDirectionType == DropDirectionType::FullCircle) {
    direction = engine::Normalized(RandomTurn() * direction);
  }
  const engine::Vec3 above = spawnTransform.Position() + direction * RandomDropDistance();
  // Starts at the spawn transform's height and looks only at the floor layer, so scenery in
  // between doesn't stop it.
  const auto floor = engine::Raycast({above, -engine::kUp}, kMaxFall, kFloorLayer);
  return floor ? std::optional(floor->Point) : std::nullopt;
}

// The entity needs the object for its view, and the object needs the entity for its EntityRef, so
// the link back is made second. The inventory and the stack come last, since both find the object
// through the entity.
ecs::Entity DropResources::CreateDropStorage(engine::Vec3 position, int resourceTypeId) {
  engine::SceneObject& object = engine::SceneObject::Create("DropStorage");
  object.SetPosition(position);
  object.SetRotation(RandomTurn());
  const ecs::Entity storage =
      GetWorld().NewEntity(frame::EngineView{object, object}, OnGroundResourceStorageTag{}, frame::LevelEntityTag{});
  object.AddComponent<frame::EntityRef>().Entity = storage;
  AddInventory(storage, resourceTypeId);
  AddStorage(storage);
  return storage;
}

void DropResources::AddInventory(ecs::Entity storage, int resourceTypeId) const {
  auto& inventory = frame::ObjectOf(storage).AddComponent<mechanic::InventoryComponent>();
  // The component is made in code, so its setup is done by hand: Construct gives it the config and
  // the one resource type, then EntityInit ties it to the storage.
  inventory.Construct(_config, {resourceTypeId});
  inventory.EntityInit(storage, GetWorld(), /*parentOnScene=*/false);
}

void DropResources::AddStorage(ecs::Entity storage) const {
  auto& stack = frame::ObjectOf(storage).AddComponent<mechanic::StackResourceStorage>();
  stack.EntityInit(storage, GetWorld(), /*parentOnScene=*/false);
}

void DropResources::DropResource(int resourceTypeId, engine::Ref<engine::SceneObject> spawnTransform,
                                 ecs::Entity dropStorage) const {
  // The position is the minable's spawn transform, not the landing spot, which is known through
  // the target storage. There is no source entity, as the unit doesn't come out of another
  // storage.
  GetWorld().NewEntity(mechanic::SpawnResource{.ResourceTypeId = resourceTypeId,
                                               .SpawnPosition = spawnTransform,
                                               .SourceEntity = {},
                                               .TargetEntity = dropStorage});
}

}  // namespace game
