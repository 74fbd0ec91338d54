/*
 * Keeps a holder's units in a vector, oldest first, with each unit's type, guid and amount copied
 * in when it is put. Being in flight isn't stored: it is read from the unit's entity whenever it
 * matters, so a unit starts to count without any call to the stack. Other code reaches the stack
 * through FindStack, which works once EntityInit has set ResourceStorage on the holder.
 */
#include "mechanic/resources/stack.h"

#include <algorithm>

#include "engine/core/find.h"
#include "mechanic/resources/inventory_settings.h"

namespace mechanic {

void StackResourceStorage::Describe(engine::Fields& fields) { fields("MaxStorageCapacity", MaxStorageCapacity); }

void StackResourceStorage::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  // Filled before the component is published on the entity, so whoever finds the stack there sees
  // the settled capacity.
  InventorySettingsSetter::FillIfUnset(MaxStorageCapacity, Owner());
  entity.Set(ResourceStorage{*this});
}

// Units end with their holder, those on their way to it too.
void StackResourceStorage::OnDestroy() {
  for (const ResourceInInventory& unit : _resourceStorageOrderStack) unit.resourceEntity.Destroy();
}

void StackResourceStorage::PutResource(const ResourceUnit& resourceUnit, ecs::Entity resourceEntity) {
  // A second entry with the same guid would count the unit twice, and RemoveResource would take
  // off just one of them.
  if (HasResourceGuid(resourceUnit.ResourceGUID)) return;
  _resourceStorageOrderStack.push_back(
      {resourceUnit.ResourceTypeId, resourceUnit.ResourceGUID, resourceUnit.ResourceAmount, resourceEntity});
}

ecs::Entity StackResourceStorage::TakeResourceOfType(int resourceTypeId) {
  auto& stack = _resourceStorageOrderStack;
  // Searches from the back, so the newest comes first; units still in flight are passed over, not
  // waited for.
  const auto newest = std::find_if(stack.rbegin(), stack.rend(), [&](const ResourceInInventory& unit) {
    return unit.resourceTypeId == resourceTypeId && unit.HasLanded();
  });
  if (newest == stack.rend()) return {};
  // Copied out first, since erase invalidates the iterator.
  const ecs::Entity taken = newest->resourceEntity;
  // A reverse iterator's base is one past its element. For the unit at index 1, newest.base() is
  // index 2, and stepping on once before base() gives index 1.
  stack.erase(std::next(newest).base());
  return taken;
}

bool StackResourceStorage::RemoveResource(int resourceGuid) {
  const auto listed = std::find_if(_resourceStorageOrderStack.begin(), _resourceStorageOrderStack.end(),
                                   [&](const ResourceInInventory& unit) { return unit.resourceGuid == resourceGuid; });
  if (listed == _resourceStorageOrderStack.end()) return false;
  _resourceStorageOrderStack.erase(listed);
  return true;
}

int StackResourceStorage::ResourceAmountOfType(int resourceTypeId) const {
  int amount = 0;
  for (const ResourceInInventory& unit : _resourceStorageOrderStack) {
    // Adds up amounts, not units: two landed units of 5 and a third in flight make 10.
    if (unit.resourceTypeId == resourceTypeId && unit.HasLanded()) amount += unit.resourceAmount;
  }
  return amount;
}

bool StackResourceStorage::HasResourceGuid(int resourceGuid) const {
  return engine::FindBy(_resourceStorageOrderStack, &ResourceInInventory::resourceGuid, resourceGuid) != nullptr;
}

bool StackResourceStorage::HasSpace() const { return Capacity() == kUnlimited || ResourceCount() < Capacity(); }

int StackResourceStorage::ResourceCount() const {
  return static_cast<int>(std::count_if(_resourceStorageOrderStack.begin(), _resourceStorageOrderStack.end(),
                                        [](const ResourceInInventory& unit) { return unit.HasLanded(); }));
}

IResourceStorage* FindStack(ecs::Entity holder) {
  const auto* storage = holder.Find<ResourceStorage>();
  return storage != nullptr ? storage->StorageComponent.Get() : nullptr;
}

}  // namespace mechanic
