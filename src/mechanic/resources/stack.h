// The physical units that a holder has, in the order in which they were put. Only the list: custody keeps it in step
// with the counters and with whose each unit is.
#pragma once

#include <optional>
#include <vector>

#include "frame/view.h"
#include "mechanic/resources/unit.h"

namespace mechanic {

// A unit is listed from the start of its flight, but is neither counted nor given away until it has landed.
class IResourceStorage : public frame::ViewComponent {
 public:
  // Doesn't test for room. A unit that is listed already is left alone.
  virtual void PutResource(const ResourceUnit& resourceUnit, ecs::Entity resourceEntity) = 0;

  // The newest landed unit of the type, or the null entity.
  virtual ecs::Entity TakeResourceOfType(int resourceTypeId) = 0;

  // Takes that unit off the list, landed or not. False if it wasn't listed.
  virtual bool RemoveResource(int resourceGuid) = 0;

  virtual int ResourceAmountOfType(int resourceTypeId) const = 0;
  virtual bool HasResourceGuid(int resourceGuid) const = 0;  // flying or not
  virtual bool HasSpace() const = 0;
  virtual int ResourceCount() const = 0;
  virtual int Capacity() const = 0;  // in units, or kUnlimited
};

struct ResourceStorage {
  engine::Ref<IResourceStorage> StorageComponent;
};

struct ResourceInInventory {
  int resourceTypeId = 0;
  int resourceGuid = 0;
  int resourceAmount = 0;
  ecs::Entity resourceEntity;

  bool HasLanded() const { return !resourceEntity.Has<FlyingToDestination>(); }
};

class StackResourceStorage final : public IResourceStorage {
 public:
  std::optional<int> MaxStorageCapacity;  // unset: from the InventorySettingsSetter, or unlimited

  void Describe(engine::Fields& fields) override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  void PutResource(const ResourceUnit& resourceUnit, ecs::Entity resourceEntity) override;
  ecs::Entity TakeResourceOfType(int resourceTypeId) override;
  bool RemoveResource(int resourceGuid) override;
  int ResourceAmountOfType(int resourceTypeId) const override;
  bool HasResourceGuid(int resourceGuid) const override;
  bool HasSpace() const override;
  int ResourceCount() const override;
  int Capacity() const override { return MaxStorageCapacity.value_or(0); }

 private:
  void OnDestroy() override;

  std::vector<ResourceInInventory> _resourceStorageOrderStack;
};

// Null if the entity has no stack.
IResourceStorage* FindStack(ecs::Entity holder);

}  // namespace mechanic
