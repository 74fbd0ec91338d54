/*
 * Restores progress at start, rebuilds a holder's units from its loaded counters, and writes the
 * save on request. Work arrives as tags and signals on entities, and each load, respawn or save
 * tag is removed once served, so it acts once. Respawning reads the counters, so an inventory has
 * to be loaded before its respawn tag is served.
 */
#include "mechanic/saveload/save_systems.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "mechanic/resources/debug_printer.h"
#include "mechanic/resources/stack.h"
#include "mechanic/transfer/transfer.h"

namespace mechanic {
namespace {

constexpr int kMostUnitsInAnUnlimitedStack = 1000;  // so that no stored amount can flood the level

// Without a stack the units end as they land, which is what brings the holder's displays up to date.
int RoomForUnits(ecs::Entity holder) {
  const IResourceStorage* stack = FindStack(holder);
  const int capacity = stack != nullptr ? stack->Capacity() : kUnlimited;
  // `kUnlimited` is a marker and not a count, so it is replaced before the result serves as a loop
  // limit.
  return capacity == kUnlimited ? kMostUnitsInAnUnlimitedStack : capacity;
}

}  // namespace

void LoadAndInitIdleGame::Init() {
  if (IdleGameSaveLoader::IsLoaded()) return;
  try {
    IdleGameSaveLoader::Load(*_unlockablesConfig);
  } catch (const std::exception&) {
    engine::LogError("The saved game in {} can't be read. It was left as it is; move it away to start afresh.",
                     (engine::App().SaveDir / "preferences.json").string());
    engine::App().Quit(1);
    // Rethrowing keeps the upgrades from being set up on top of a failed load.
    throw;
  }
  UpgradesData::Init(*_upgradesConfig);
  ArcadeIdleMechanicDebugPrinter::SetActive(_resourcesConfig->isDebugPrintingEnabled);
}

void LoadInventories::Run() {
  for (auto [holder, inventory] : _holders) {
    inventory.InventoryComponent->LoadResources();
    holder.Remove<LoadInventoryTag>();
  }
}

void RespawnLoadedResourcesInInventories::Run() {
  for (const ecs::Entity holder : _holders.Entities()) {
    const InventoryComponent& inventory = InventoryOf(holder);
    // All types share this room, in the order of the counters: a capacity of 10 with 8 and 5 units
    // to show gives 8 of the first type and 2 of the second.
    int room = RoomForUnits(holder);
    for (const auto& [type, amount] : inventory.GetResources()) {
      if (!_config->HasResource(type)) continue;
      const int amountInOneUnit = _config->GetResourceParameters(type).resourceAmountInOneUnit;
      // Only whole units are requested: 17 at 5 a unit gives 3, and the other 2 stay in the
      // counter alone. A unit amount of 0 would divide by zero, so it gives none.
      for (int units = amountInOneUnit != 0 ? amount / amountInOneUnit : 0; units > 0 && room > 0; --units, --room) {
        GetWorld().NewEntity(SpawnResource{.ResourceTypeId = type,
                                           .SpawnPosition = inventory.Owner(),
                                           .TargetEntity = holder,
                                           .LoadedResource = true});
      }
    }
    // Removed even if the room ran out, so the units left over are not asked for again.
    holder.Remove<RespawnLoadedResourcesTag>();
  }
}

void FirstStartGiveResources::Init() {
  if (!IdleGameSaveLoader::IsFirstLaunch()) return;
  _wallets->Player().Add(_config->firstLaunchPlayerMoney);
  // Cleared along with the gift, so that a later `Init` returns early and doesn't pay twice.
  IdleGameSaveLoader::SetIsFirstLaunch(false);
  GetWorld().NewEntity(SaveIdleGameTag{});
}

void ScheduleInventoriesSave::Run() {
  if (!_config->isResourceSaveLoadEnabled) return;
  for (auto [holder, inventory] : _changed) inventory.InventoryComponent->SaveResources();
}

// Nothing changes between the requests of one pass, so one write serves them all.
void SaveIdleGame::Run() {
  if (_requests.IsEmpty()) return;
  IdleGameSaveLoader::Save(false);
  for (const ecs::Entity request : _requests.Entities()) request.Remove<SaveIdleGameTag>();
}

}  // namespace mechanic
