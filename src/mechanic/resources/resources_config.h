// The catalogue of resource types and the mechanic's tuning values: content/config/ResourcesConfig.yaml.
// The mechanic knows a resource only by its id; a type exists when the catalogue has an entry for it.
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/enum.h"
#include "engine/content/template.h"
#include "engine/core/curve.h"
#include "engine/ui/image.h"

namespace engine {
class AnimationClip;
}  // namespace engine

namespace mechanic {

struct ResourceParameters {
  int resourceId = 0;
  std::string resourceName;
  int resourceAmountInOneUnit = 1;  // inventories count amounts, stacks hold units
  bool isMoney = false;
  engine::Ref<engine::Template> spawnedResourcePrefab;  // one unit; it carries a ResourceUnitTemplate
  engine::Sprite iconSprite;

  void Describe(engine::Fields& fields);
};

// Names a capacity preset.
enum class InventoryType {
  None = 0,
  PlayerInventory = 1,
  WoodWorkerInventory = 10,
  StoneWorkerInventory = 11,
  MinesWorkerInventory = 12,
  BuildingResourcesWorkerInventory = 13,
  SawmillInputInventory = 20,
  SawmillOutputInventory = 21,
  CementMixerInputInventory = 30,
  CementMixerOutputInventory = 31,
  FurnaceInputInventory = 40,
  FurnaceOutputInventory = 41,
  GrinderMoneyOutputInventory = 51,
};
ENGINE_DESCRIBE_ENUM(InventoryType, None, PlayerInventory, WoodWorkerInventory, StoneWorkerInventory,
                     MinesWorkerInventory, BuildingResourcesWorkerInventory, SawmillInputInventory,
                     SawmillOutputInventory, CementMixerInputInventory, CementMixerOutputInventory,
                     FurnaceInputInventory, FurnaceOutputInventory, GrinderMoneyOutputInventory)

// -1 is unlimited.
struct InventorySettings {
  InventoryType inventoryType = InventoryType::None;
  int basicInventoryCapacity = -1;  // an amount, before upgrades
  int storageVisualCapacity = -1;   // units in the stack
  int maxPileHeight = -1;           // cells in one pile

  void Describe(engine::Fields& fields);
};

struct GrinderRewardPerResource {
  int resourceTypeId = 0;
  int moneyRewardPackagesCount = 0;  // money units for one unit of the type

  void Describe(engine::Fields& fields);
};

// A stage that still lacks at least the minimum is offered a helper who carries at most the maximum.
struct BuildingResourceHelperDeal {
  int resourceType = 0;
  int mininimumRequiredToSpawn = 0;
  int maximumAmountToGive = 0;

  void Describe(engine::Fields& fields);
};

// Times are seconds, distances metres and angles degrees.
class ResourcesConfig final : public engine::Asset {
 public:
  static constexpr int MoneyResourceTypeId = 0;

  std::vector<ResourceParameters> resourceParameters;
  std::vector<InventorySettings> inventoriesSettings;

  float resourceFlightTime = 0;
  float resourceFlightParabolaHeight = 0;  // of the curve's control point above the middle of the way
  float resourceCollectionFromGroundRadius = 0;
  float minDropDistance = 0;
  float maxDropDistance = 0;
  float respawnAnimationDuration = 0;
  engine::Curve minableRespawnScaleCurve;
  std::vector<GrinderRewardPerResource> grinderMoneyUnitsPerGarbageUnit;

  float employeeAggroRange = 0;  // on the ground plane
  float aggroRangeIncreaseWhenHasAggro = 0;
  float employeeAggroConeSizeInDegrees = 0;              // the cone's full width
  float aggroConeSizeIncreaseInDegreesWhenHasAggro = 0;  // added to each side
  float basicPlayerAttackCooldown = 0;
  float basicCarrierAttackCooldown = 0;
  float maxAttackSpeedAnimationMultiplier = 0;
  engine::Ref<engine::AnimationClip> pickaxeAttackAnimationClip;  // its length is the tool's base attack duration
  engine::Ref<engine::AnimationClip> hatchAttackAnimationClip;

  std::vector<BuildingResourceHelperDeal> buildingResourceHelperDeals;
  float basicResourceTransformDuration = 0;

  float groundFragmentDetachmentFlightForce = 0;         // an impulse
  float groundFragmentDetachmentFlightForceXSpread = 0;  // about the right axis
  float groundFragmentDetachmentFlightForceYSpread = 0;  // about the up axis
  float groundFragmentDetachmentFlightFadeDuration = 0;  // of shrinking away, and of growing back

  int firstLaunchPlayerMoney = 0;
  bool isResourceSaveLoadEnabled = false;
  bool isDebugPrintingEnabled = false;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  bool HasResource(int inputResourceTypeId) const;

  // The first entry that matches. These throw if there is none.
  const ResourceParameters& GetResourceParameters(int inputResourceTypeId) const;
  const InventorySettings& GetInventorySettings(InventoryType inventoryType) const;

 private:
  const ResourceParameters* FindResource(int resourceTypeId) const;
};

inline constexpr int kMoney = ResourcesConfig::MoneyResourceTypeId;

}  // namespace mechanic
