/*
 * Links a place to its inventories by id and answers whether a holder can supply a resource. The
 * two reference components check their id through ExpectInventory in Validate, and copy it onto
 * the entity in EntityInit for other code to read.
 */
#include "mechanic/resources/storage_roles.h"

#include "engine/content/check.h"
#include "mechanic/resources/inventory.h"

namespace mechanic {

void ReferenceToMoneyStorageComponent::Describe(engine::Fields& fields) { fields("moneyStorageId", moneyStorageId); }

void ReferenceToMoneyStorageComponent::Validate(engine::ContentCheck& check) const {
  ExpectInventory(check, *this, moneyStorageId);
}

void ReferenceToMoneyStorageComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(ReferenceToMoneyStorage{moneyStorageId});
}

void ReferenceToResourceStorageComponent::Describe(engine::Fields& fields) { fields("storageId", storageId); }

void ReferenceToResourceStorageComponent::Validate(engine::ContentCheck& check) const {
  ExpectInventory(check, *this, storageId);
}

void ReferenceToResourceStorageComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/,
                                                     bool /*parentOnScene*/) {
  entity.Set(ReferenceToResourceStorage{storageId});
}

// The inventory is asked first, even for a holder that never runs out.
bool HoldsResource(ecs::Entity holder, int resourceTypeId) {
  return InventoryOf(holder).Has(resourceTypeId, 1) || holder.Has<HasInfiniteResourcesTag>();
}

const InventoryComponent* ExpectInventory(engine::ContentCheck& check, const engine::Component& about,
                                          const std::string& inventoryId) {
  // Climbs to the top of the hierarchy, so the inventory may be in another branch than the
  // component that refers to it.
  const engine::SceneObject* root = &about.Owner();
  while (root->Parent() != nullptr) root = root->Parent();
  for (const auto* inventory : root->GetComponentsInChildren<InventoryComponent>(engine::Search::IncludeInactive)) {
    // An inventory without useFixedId is passed over even if its fixedInventoryId matches.
    if (inventory->useFixedId && inventory->fixedInventoryId == inventoryId) return inventory;
  }
  check.Error(about, "there is no inventory `" + inventoryId + "`");
  return nullptr;
}

}  // namespace mechanic
