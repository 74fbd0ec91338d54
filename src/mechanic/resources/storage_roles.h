// What a storage is for: who may put into it or take from it, and which other storage it works with.
#pragma once

#include <string>

#include "frame/view.h"

namespace mechanic {

// Employees are the player and the carriers; clients are the customers.
struct ClientCanPutTag {};
struct ClientsCanTakeTag {};
struct EmployeesCanPutTag {};
struct EmployeesCanTakeTag {};
struct PlayerCanPutTag {};
struct SpawnersCanPutTag {};
struct GarbageCollectorTag {};      // what lands here is destroyed
struct HasInfiniteResourcesTag {};  // gives new units when its stack has none

// How a holder takes and gives units.
struct ResourceTakingParameters {
  bool IfClientTakeAllInOneInteraction = false;
  bool TakeResourcesWithoutAnimation = false;  // units reach this holder without a flight
  bool PutResourcesWithoutAnimation = false;   // units leave it without one
};

class ClientsCanPutTagComponent final : public frame::TagComponent<ClientCanPutTag> {};
class ClientsCanTakeTagComponent final : public frame::TagComponent<ClientsCanTakeTag> {};
class EmployeesCanPutTagComponent final : public frame::TagComponent<EmployeesCanPutTag> {};
class EmployeesCanTakeTagComponent final : public frame::TagComponent<EmployeesCanTakeTag> {};
class PlayerCanPutTagComponent final : public frame::TagComponent<PlayerCanPutTag> {};
class SpawnersCanPutTagComponent final : public frame::TagComponent<SpawnersCanPutTag> {};
class GarbageCollectorComponent final : public frame::TagComponent<GarbageCollectorTag> {};
class InfiniteResourcesComponent final : public frame::TagComponent<HasInfiniteResourcesTag> {};

// The inventory in which customers leave their money for this place.
struct ReferenceToMoneyStorage {
  std::string MoneyStorageId;
};

// The inventory that this source fills.
struct ReferenceToResourceStorage {
  std::string StorageId;
};

class ReferenceToMoneyStorageComponent final : public frame::ViewComponent {
 public:
  std::string moneyStorageId;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

class ReferenceToResourceStorageComponent final : public frame::ViewComponent {
 public:
  std::string storageId;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

// Whether the holder has at least one of the type, or never runs out.
bool HoldsResource(ecs::Entity holder, int resourceTypeId);

class InventoryComponent;

// For a Validate: the inventory with that fixed id in the same hierarchy as `about`. Reports it if there is none.
const InventoryComponent* ExpectInventory(engine::ContentCheck& check, const engine::Component& about,
                                          const std::string& inventoryId);

}  // namespace mechanic
