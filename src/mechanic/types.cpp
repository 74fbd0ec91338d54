/*
 * Makes the mechanic's types known to the engine, so that authored content can use them.
 * RegisterMechanicTypes adds the components and configs in groups, then a rule on money amounts,
 * and last a check for each preference that the save loader keeps. It only registers; the types
 * and checks themselves come from the included headers.
 */
#include "mechanic/types.h"

#include "engine/content/registry.h"
#include "engine/storage/preferences.h"
#include "mechanic/resources/billboards.h"
#include "mechanic/resources/counters.h"
#include "mechanic/resources/inventory_settings.h"
#include "mechanic/resources/money_rule.h"
#include "mechanic/resources/snapping.h"
#include "mechanic/saveload/save_loader.h"
#include "mechanic/transfer/sources.h"
#include "mechanic/transfer/transfer.h"
#include "mechanic/upgrades/store.h"
#include "mechanic/upgrades/upgrade_button.h"
#include "mechanic/zones/interactors.h"
#include "mechanic/zones/navigation.h"
#include "mechanic/zones/unlockable.h"

namespace mechanic {

// A new component or config has to join one of these lists to be known to the registry. Plain
// structs such as DirectCollectionSourceTag don't belong here, since code puts them on entities.
void RegisterMechanicTypes(engine::TypeRegistry& types) {
  // Resources and their holders.
  types.AddAll<ResourcesConfig, ResourceUnitTemplate, SnapperComponent, InventoryComponent, InventorySettingsSetter,
               StackResourceStorage, PileResourceStorageVisualizationComponent>();
  types.AddAll<ClientsCanPutTagComponent, ClientsCanTakeTagComponent, EmployeesCanPutTagComponent,
               EmployeesCanTakeTagComponent, PlayerCanPutTagComponent, SpawnersCanPutTagComponent,
               GarbageCollectorComponent, InfiniteResourcesComponent, ReferenceToMoneyStorageComponent,
               ReferenceToResourceStorageComponent>();
  types.AddAll<InventoryResourceCounterComponent, OrderResourceCounterComponent, RotateTowardsCamera,
               RotateTowardsCameraAroundPoint>();
  // A function and not a type, so it goes in through AddRule, beside the Validate that a component
  // has for its own fields.
  types.AddRule(CheckMoneyAmounts);

  // Zones, those who walk into them, and transfers.
  types.AddAll<InteractiveZonesConfig, InteractiveZoneTemplate, ColliderRef, ProgressBar, UnlockablesConfig,
               UnlockProgressComponent>();
  // The only type here registered under a name given by hand. The name lacks the class's
  // "Component" ending, so renaming the class leaves it as it is.
  types.Add<CanBeLockedTagComponent>("CanBeLockedTag");
  types.AddAll<ZoneInteractorComponent, PlayerInteractorComponent, EmployeeZoneInteractorComponent,
               ClientZoneInteractorComponent, MovingUnitConfig>();
  types.AddAll<NavigationConfig, NavigationComponent, MovementTargetsForNPCComponent, NavMeshBakerComponent>();
  // Both copy their authored settings to the entity in EntityInit, as ResourceSource and
  // ResourceTakingParameters.
  types.AddAll<ResourceSourceComponent, ResourceTakingParametersComponent>();

  // Upgrades and their stores.
  types.AddAll<UpgradesConfig, UpgradesStoreComponent, UpgradesScreenTagComponent, UpgradeButtonComponent,
               CloseScreenButtonComponent, CloseScreenOutsideScreenComponent>();

  // The save, which must be readable before anything reads from it.
  for (const std::string& key : IdleGameSaveLoader::SavedKeys()) {
    // The key is captured by value because the check is kept after the loop, when the loop's
    // reference no longer holds. Each key thus gets a check of its own, and all share one
    // function.
    engine::AddPreferenceCheck(key,
                               [key](const engine::PreferenceValue& value) { IdleGameSaveLoader::Check(key, value); });
  }
}

}  // namespace mechanic
