/*
 * Pairs the catalogue and the tuning values with their content keys, checks them, and answers
 * lookups by resource id or inventory type. The Describe methods name the keys, and Validate
 * reports entries that clash, are incomplete or refer to a resource the catalogue lacks. Resource
 * lookups all go through FindResource, so validation and the getters agree on which entry an id
 * means. HasResource merely answers yes or no, while the two getters fail on a key that has no
 * entry.
 */
#include "mechanic/resources/resources_config.h"

#include "engine/animation/clip.h"
#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/find.h"
#include "engine/core/log.h"

namespace mechanic {

// The key strings are separate from the members: renaming a member leaves its key as it was, and a
// new member isn't described until it gets a line of its own here.
void ResourceParameters::Describe(engine::Fields& fields) {
  fields("resourceId", resourceId);
  fields("resourceName", resourceName);
  fields("resourceAmountInOneUnit", resourceAmountInOneUnit);
  fields("isMoney", isMoney);
  fields("spawnedResourcePrefab", spawnedResourcePrefab);
  fields("iconSprite", iconSprite);
}

void InventorySettings::Describe(engine::Fields& fields) {
  fields("inventoryType", inventoryType);
  fields("basicInventoryCapacity", basicInventoryCapacity);
  fields("storageVisualCapacity", storageVisualCapacity);
  fields("maxPileHeight", maxPileHeight);
}

void GrinderRewardPerResource::Describe(engine::Fields& fields) {
  fields("resourceTypeId", resourceTypeId);
  fields("moneyRewardPackagesCount", moneyRewardPackagesCount);
}

void BuildingResourceHelperDeal::Describe(engine::Fields& fields) {
  fields("resourceType", resourceType);
  // The key is spelt exactly like the member, so content has to use this spelling too.
  fields("mininimumRequiredToSpawn", mininimumRequiredToSpawn);
  fields("maximumAmountToGive", maximumAmountToGive);
}

void ResourcesConfig::Describe(engine::Fields& fields) {
  fields("resourceParameters", resourceParameters);
  fields("inventoriesSettings", inventoriesSettings);
  fields("resourceFlightTime", resourceFlightTime);
  fields("resourceFlightParabolaHeight", resourceFlightParabolaHeight);
  fields("resourceCollectionFromGroundRadius", resourceCollectionFromGroundRadius);
  fields("minDropDistance", minDropDistance);
  fields("maxDropDistance", maxDropDistance);
  fields("respawnAnimationDuration", respawnAnimationDuration);
  fields("minableRespawnScaleCurve", minableRespawnScaleCurve);
  fields("grinderMoneyUnitsPerGarbageUnit", grinderMoneyUnitsPerGarbageUnit);
  fields("employeeAggroRange", employeeAggroRange);
  fields("aggroRangeIncreaseWhenHasAggro", aggroRangeIncreaseWhenHasAggro);
  fields("employeeAggroConeSizeInDegrees", employeeAggroConeSizeInDegrees);
  fields("aggroConeSizeIncreaseInDegreesWhenHasAggro", aggroConeSizeIncreaseInDegreesWhenHasAggro);
  fields("basicPlayerAttackCooldown", basicPlayerAttackCooldown);
  fields("basicCarrierAttackCooldown", basicCarrierAttackCooldown);
  fields("maxAttackSpeedAnimationMultiplier", maxAttackSpeedAnimationMultiplier);
  fields("pickaxeAttackAnimationClip", pickaxeAttackAnimationClip);
  fields("hatchAttackAnimationClip", hatchAttackAnimationClip);
  fields("buildingResourceHelperDeals", buildingResourceHelperDeals);
  fields("basicResourceTransformDuration", basicResourceTransformDuration);
  fields("groundFragmentDetachmentFlightForce", groundFragmentDetachmentFlightForce);
  fields("groundFragmentDetachmentFlightForceXSpread", groundFragmentDetachmentFlightForceXSpread);
  fields("groundFragmentDetachmentFlightForceYSpread", groundFragmentDetachmentFlightForceYSpread);
  fields("groundFragmentDetachmentFlightFadeDuration", groundFragmentDetachmentFlightFadeDuration);
  fields("firstLaunchPlayerMoney", firstLaunchPlayerMoney);
  fields("isResourceSaveLoadEnabled", isResourceSaveLoadEnabled);
  fields("isDebugPrintingEnabled", isDebugPrintingEnabled);
}

void ResourcesConfig::Validate(engine::ContentCheck& check) const {
  for (const ResourceParameters& resource : resourceParameters) {
    // The condition says what must hold, and the text what is wrong when it doesn't. The entry's
    // id is put in front, so an amount of 0 on id 7 reads: resource 7 needs a
    // `resourceAmountInOneUnit` above 0.
    const auto expect = [&](bool condition, std::string_view fault) {
      check.Expect(condition, *this, fmt::format("resource {} {}", resource.resourceId, fault));
    };
    // Compares addresses, not values. If entries 0 and 2 both have id 5, the lookup returns entry
    // 0 for both, so entry 0 passes and entry 2 is the one reported.
    expect(FindResource(resource.resourceId) == &resource, "is listed twice");
    expect(resource.resourceAmountInOneUnit > 0, "needs a `resourceAmountInOneUnit` above 0");
    expect(static_cast<bool>(resource.spawnedResourcePrefab), "has no `spawnedResourcePrefab`");
    expect(static_cast<bool>(resource.iconSprite.icon), "has no `iconSprite`");
  }

  // For lists that refer to resources by id. The field name only serves the message, to show which
  // list holds the stray id.
  const auto expectListed = [&](int typeId, std::string_view field) {
    check.Expect(HasResource(typeId), *this, fmt::format("`{}` names the unknown resource {}", field, typeId));
  };
  // An entry whose id keeps its default of 0 means money, as MoneyResourceTypeId is 0, and passes
  // if the catalogue lists money.
  for (const auto& reward : grinderMoneyUnitsPerGarbageUnit) {
    expectListed(reward.resourceTypeId, "grinderMoneyUnitsPerGarbageUnit");
  }
  for (const auto& deal : buildingResourceHelperDeals) expectListed(deal.resourceType, "buildingResourceHelperDeals");
}

bool ResourcesConfig::HasResource(int inputResourceTypeId) const {
  return FindResource(inputResourceTypeId) != nullptr;
}

const ResourceParameters& ResourcesConfig::GetResourceParameters(int inputResourceTypeId) const {
  const ResourceParameters* resource = FindResource(inputResourceTypeId);
  // Fail has to throw, because the next line dereferences the pointer. The reference returned
  // points into resourceParameters, so it is good only until that vector changes.
  if (resource == nullptr) engine::Fail("{} has no resource {}", Path(), inputResourceTypeId);
  return *resource;
}

const InventorySettings& ResourcesConfig::GetInventorySettings(InventoryType inventoryType) const {
  const auto* settings = engine::FindBy(inventoriesSettings, &InventorySettings::inventoryType, inventoryType);
  if (settings == nullptr) engine::Fail("{} has no settings for {}", Path(), engine::EnumName(inventoryType));
  return *settings;
}

// Null if no entry has the id. The pointer is to the element itself, not to a copy, which the
// duplicate check in Validate depends on.
const ResourceParameters* ResourcesConfig::FindResource(int resourceTypeId) const {
  return engine::FindBy(resourceParameters, &ResourceParameters::resourceId, resourceTypeId);
}

}  // namespace mechanic
