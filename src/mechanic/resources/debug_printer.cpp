/*
 * Writes what happens to inventories and to the player's wallet to the log, for debugging.
 * SetActive and IsOn share one global flag, and each print method tests it before it builds any
 * text, so little is spent while printing is off. The Named helpers give inventories and resources
 * the same wording in all messages, and PrintColored adds the color.
 */
#include "mechanic/resources/debug_printer.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "mechanic/zones/interactors.h"
#include "shell/currency/wallets.h"

namespace mechanic {
namespace {

using Printer = ArcadeIdleMechanicDebugPrinter;

// One instance serves the whole program, and printing is off until SetActive turns it on.
struct PrinterState {
  bool IsDebugEnabled = false;
};

bool IsOn() { return engine::Global<PrinterState>().IsDebugEnabled; }

std::string Named(const InventoryComponent& inventory) { return "(inventory ID: " + inventory.InventoryId() + ")"; }

// A resource called Wood with id 3 comes out as "Wood (resource ID: 3)".
std::string Named(int resourceTypeId, const ResourcesConfig& config) {
  return fmt::format("{} (resource ID: {})", Printer::FindResourceParameters(resourceTypeId, config).resourceName,
                     resourceTypeId);
}

// Green is used for units received or lost, and orange for a refusal. The name and the text go in
// as arguments, so braces inside them are printed as they stand.
void PrintColored(const char* color, const InventoryComponent& inventory, const std::string& text) {
  engine::LogInfo("<color={}>{} {}</color>", color, Named(inventory), text);
}

}  // namespace

void Printer::SetActive(bool isActive) { engine::Global<PrinterState>().IsDebugEnabled = isActive; }

void Printer::PrintPlayerMoneyAmount(shell::WalletsFacade& wallets) {
  if (IsOn())
    engine::LogInfo("Player's wallet update! Money amount in the player's wallet: {}", wallets.Player().Amount());
}

// Makes one message with a line for each type held; an inventory with no entries gives the heading
// alone.
void Printer::PrintInventory(const InventoryComponent& inventory, const ResourcesConfig& config, ecs::Entity holder) {
  if (!IsOn()) return;
  std::string text = Named(inventory) + " update! Click to view inventory info.";
  for (const auto& [type, amount] : inventory.GetInventory()) {
    // The player's money is left out here because PrintPlayerMoneyAmount reports it from the
    // wallet. For other holders money is listed like any resource.
    if (FindResourceParameters(type, config).isMoney && holder.Has<PlayerInteractorTag>()) continue;
    text += fmt::format("\n-> {} of {} ", amount, Named(type, config));
  }
  // The text is already complete, so it goes to Log as it is and not to LogInfo, which takes a
  // format string.
  engine::Log(engine::LogLevel::Info, text);
}

void Printer::PrintReceivedResource(int resourceTypeId, int amount, const InventoryComponent& inventory,
                                    const ResourcesConfig& config) {
  if (IsOn())
    PrintColored("green", inventory, fmt::format("received `{}` of {}", amount, Named(resourceTypeId, config)));
}

void Printer::PrintLostResource(int resourceTypeId, int amount, const InventoryComponent& inventory,
                                const ResourcesConfig& config) {
  if (IsOn()) PrintColored("green", inventory, fmt::format("lost `{}` of {}", amount, Named(resourceTypeId, config)));
}

void Printer::PrintGatheringStepComplete(const InventoryComponent& inventory) {
  if (IsOn()) engine::LogInfo("{} completed gathering step!", Named(inventory));
}

void Printer::PrintRewardStepComplete(const InventoryComponent& inventory) {
  if (IsOn()) engine::LogInfo("{} completed reward step!", Named(inventory));
}

void Printer::PrintHasNoSkillToGatherWarning(int resourceTypeId, const InventoryComponent& inventory,
                                             const ResourcesConfig& config) {
  if (IsOn()) PrintColored("orange", inventory, "has no skill to gather " + Named(resourceTypeId, config) + "!");
}

// For a storage that is full whatever the type; the overload below also names the resource that
// was turned away.
void Printer::PrintHasNoFreeSpaceWarning(const InventoryComponent& inventory) {
  if (IsOn()) PrintColored("orange", inventory, "is out of free space!");
}

void Printer::PrintHasNoFreeSpaceWarning(int resourceTypeId, const InventoryComponent& inventory,
                                         const ResourcesConfig& config) {
  if (!IsOn()) return;
  PrintColored("orange", inventory,
               "can not gather " + Named(resourceTypeId, config) + " because he is out of free space!");
}

// The message is about the source, which comes first, and the target is named inside the text.
// Swapping the arguments would still compile but blame the wrong inventory.
void Printer::PrintHasNoRequiredResourcesWarning(const InventoryComponent& source, const InventoryComponent& target) {
  if (IsOn()) PrintColored("orange", source, "has no resources required by the " + Named(target) + "!");
}

// Returns a reference into the config, so there is no answer for "not found": pass ids that the
// config knows, and don't keep the result longer than the config lives.
const ResourceParameters& Printer::FindResourceParameters(int resourceTypeId, const ResourcesConfig& config) {
  return config.GetResourceParameters(resourceTypeId);
}

}  // namespace mechanic
