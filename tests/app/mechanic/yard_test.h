// A small yard for the mechanic's tests: a walker who counts as the player and is put down wherever the test likes, a
// hand who counts as a carrier, and one zone of each kind.
#pragma once

#include "app/game_test.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/stack.h"
#include "mechanic/upgrades/upgrades_data.h"
#include "mechanic/zones/unlockable.h"

namespace support {

class YardTest : public GameTest {
 protected:
  // These ids also appear as plain numbers in the templates and the level below, so both have to
  // change together.
  static constexpr int kMoney = 0;
  static constexpr int kWood = 1;
  static constexpr int kStone = 2;
  static constexpr int kNote = 5;  // the amount of one unit of money

  void SetUp() override {
    // Both the walker and the hand are made from this. The capacity of 6 is built into the tests'
    // numbers, and Back is the single pile that their units are stacked on.
    WriteContent("templates/Walker", R"(
components:
  - ViewElement: {}
  - CapsuleCollider: {radius: 0.3, height: 1.6, center: [0, 0.8, 0]}
  - ColliderRef: {}
  - ZoneInteractorComponent: {}
  - EmployeeZoneInteractorComponent: {}
  - InventoryComponent: {resourcesConfig: config/ResourcesConfig, resourceTypeIdsOfWhatInventoryCanStore: [0, 1, 2],
                         MaxInventoryCapacityWithoutUpgrades: 6}
  - StackResourceStorage: {}
  - PileResourceStorageVisualizationComponent: {piles: [Back], itemsOnPileYOffset: 0.25}
children: [{name: Back, position: [0, 1, 0]}])");
    // The order of the types is a preference: with [2, 1], stone is fetched before wood. The
    // capacity of 8 is what the spring fills up to.
    WriteContent("templates/Shelf", R"(
template: zones/Storage
components:
  - InventoryComponent: {resourceTypeIdsOfWhatInventoryCanStore: [2, 1], MaxInventoryCapacityWithoutUpgrades: 8}
  - InventorySettingsSetter: {inventoryComponent: null})");
    // The zones stand 5 apart in a row and both figures start 10 away from it, so nobody is in a
    // zone until a test puts them there. A component listed here changes just the fields it names:
    // Out gets its own list of types but keeps the shelf's capacity of 8. The spring finds its
    // storage by the id "out", which must match the fixedInventoryId of Out. It hangs under
    // SpringHead so that the parent can switch it on and off.
    UseLevel(R"(
children:
  - name: Walker
    template: Walker
    position: [0, 0, -10]
    components:
      - PlayerInteractorComponent: {}
      - Rigidbody: {isKinematic: true}
      - RigidbodyRef: {rb: .}
      - InventoryComponent: {fixedInventoryId: walker, shouldSaveInventory: true, inventoryUpgradeTypeId: 0}
  - {name: Hand, template: Walker, position: [5, 0, -10], components: [InventoryComponent: {isCarrier: true}]}
  - name: In
    template: Shelf
    components: [InventoryComponent: {fixedInventoryId: in, shouldSaveInventory: true}, EmployeesCanPutTagComponent: {}]
  - name: Out
    template: Shelf
    position: [5, 0, 0]
    components:
      - InventoryComponent: {fixedInventoryId: out, resourceTypeIdsOfWhatInventoryCanStore: [0, 1, 2]}
      - EmployeesCanTakeTagComponent: {}
      - SpawnersCanPutTagComponent: {}
  - name: Till
    template: Shelf
    position: [10, 0, 0]
    components:
      - InventoryComponent: {resourceTypeIdsOfWhatInventoryCanStore: [0, 1], MaxInventoryCapacityWithoutUpgrades: -1}
      - PlayerCanPutTagComponent: {}
  - name: Bin
    template: zones/Zone
    position: [15, 0, 0]
    components:
      - InventoryComponent: {resourceTypeIdsOfWhatInventoryCanStore: [1, 2]}
      - EmployeesCanPutTagComponent: {}
      - GarbageCollectorComponent: {}
  - name: SpringHead
    children:
      - name: Spring
        position: [20, 0, 0]
        components:
          - InteractiveZoneTemplate: {interactiveZonesConfig: config/InteractiveZonesConfig, interactiveZoneType: 4}
          - CanBeLockedTag: {}
          - ReferenceToResourceStorageComponent: {storageId: out}
          - ResourceSourceComponent:
              {resourcesConfig: config/ResourcesConfig, spawnedResourceTypeId: 2, spawnPosition: ., autoSpawnEnabled: true}
  - {name: Reward}
  - name: Gate
    template: zones/UnlockZone
    position: [25, 0, 0]
    components: [UnlockProgressComponent: {unlockableId: 1, objectsToUnlock: [Reward]}]
  - name: Table
    position: [30, 0, 0]
    components:
      - InteractiveZoneTemplate: {interactiveZonesConfig: config/InteractiveZonesConfig, interactiveZoneType: 6}
      - SphereCollider: {radius: 1.5, isTrigger: true}
      - ColliderRef: {}
      - TriggerListener: {}
      - UpgradesStoreComponent: {})");
    // Comes last, because the templates and the level must be in place before play starts.
    PlayInYard();
  }

  void Configure() override {
    // With nothing in the wallet at the start, a test can compare its amount directly with the
    // notes that were moved.
    Config<mechanic::ResourcesConfig>().firstLaunchPlayerMoney = 0;
    // The second entry belongs to the yard's Gate, whose unlockableId is 1.
    Config<mechanic::UnlockablesConfig>().unlockableParameters = {{0, kMoney, 5}, {1, kMoney, 20}};
    // Replaces the first upgrade, so the configured list must not be empty.
    Config<mechanic::UpgradesConfig>().upgrades.front() = {0, "", 2, {10, 20, 30}};
  }

  // The spring stays dry until a test switches it on.
  void PlayInYard() {
    Play();
    // Has to follow Play, which brings up the level, and is repeated on each start, so a test that
    // plays again after a quit gets a dry spring too.
    ObjectNamed("SpringHead").SetActive(false);
  }

  // Moves the figure in one jump, so no zone on the way is touched. The zones notice it in later
  // steps, so a test has to run some frames before it looks.
  static void Send(std::string_view who, std::string_view where) {
    ObjectNamed(who).SetPosition(ObjectNamed(where).Position());
  }

  // Reads the inventory's count, which may include units still on their way to the holder.
  static int Held(std::string_view holder, int type) {
    return mechanic::InventoryOf(EntityNamed(holder)).ResourceAmountOfType(type);
  }

  // Counts what has landed on the stack, as an amount and not in units. The holder must have a
  // stack.
  static int Stacked(std::string_view holder, int type) {
    return mechanic::FindStack(EntityNamed(holder))->ResourceAmountOfType(type);
  }
};

}  // namespace support
