// A running commentary on inventories and transfers, for when `isDebugPrintingEnabled` is set in the catalogue.
#pragma once

#include "ecs/ecs.h"
#include "mechanic/resources/inventory.h"

namespace shell {
class WalletsFacade;
}  // namespace shell

namespace mechanic {

// Each call writes one line to the log, and does nothing while the printer is off.
struct ArcadeIdleMechanicDebugPrinter {
  static void SetActive(bool isActive);

  static void PrintPlayerMoneyAmount(shell::WalletsFacade& wallets);
  static void PrintInventory(const InventoryComponent& inventory, const ResourcesConfig& config, ecs::Entity holder);
  static void PrintReceivedResource(int resourceTypeId, int amount, const InventoryComponent& inventory,
                                    const ResourcesConfig& config);
  static void PrintLostResource(int resourceTypeId, int amount, const InventoryComponent& inventory,
                                const ResourcesConfig& config);
  static void PrintGatheringStepComplete(const InventoryComponent& inventory);
  static void PrintRewardStepComplete(const InventoryComponent& inventory);

  static void PrintHasNoSkillToGatherWarning(int resourceTypeId, const InventoryComponent& inventory,
                                             const ResourcesConfig& config);
  static void PrintHasNoFreeSpaceWarning(const InventoryComponent& inventory);
  static void PrintHasNoFreeSpaceWarning(int resourceTypeId, const InventoryComponent& inventory,
                                         const ResourcesConfig& config);
  static void PrintHasNoRequiredResourcesWarning(const InventoryComponent& source, const InventoryComponent& target);

  static const ResourceParameters& FindResourceParameters(int resourceTypeId, const ResourcesConfig& config);
};

}  // namespace mechanic
