#include "tools/playtest/ledger.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "frame/container.h"
#include "frame/lifetime.h"
#include "frame/scene_containers.h"
#include "frame/view.h"
#include "game/buildings/delivery.h"
#include "game/mining/drops.h"
#include "mechanic/resources/resources_config.h"
#include "mechanic/resources/stack.h"
#include "mechanic/resources/storage_roles.h"
#include "mechanic/transfer/custody.h"
#include "mechanic/transfer/flight.h"
#include "mechanic/transfer/transfer.h"
#include "mechanic/zones/interactors.h"
#include "mechanic/zones/unlockable.h"
#include "shell/currency/wallets.h"
#include "tools/playtest/world_report.h"

namespace playtest {
namespace {

using Amounts = std::map<int, int>;  // by type

std::string NameOf(ecs::Entity entity) {
  const auto* view = entity.Find<frame::EngineView>();
  return view != nullptr && view->Transform ? view->Transform->Path() : "entity " + std::to_string(entity.Id());
}

bool IsGoing(ecs::Entity unit) { return unit.Has<frame::DestroyTag>(); }

// A holder whose stack is full may count more than it shows, and a stored amount may leave less than a unit over. A
// stored amount of a type that the catalogue lacks has no units at all.
bool MayCountMore(ecs::Entity holder, int unitsHeld, int surplus, int type) {
  const mechanic::IResourceStorage& stack = *mechanic::FindStack(holder);
  const mechanic::ResourcesConfig& resources = *mechanic::InventoryOf(holder).resourcesConfig;
  const bool isFull = stack.Capacity() != mechanic::kUnlimited && unitsHeld >= stack.Capacity();
  return isFull || !resources.HasResource(type) ||
         surplus < resources.GetResourceParameters(type).resourceAmountInOneUnit;
}

// Zones that share an inventory, such as a pile and the place where it is collected, are one holder. A unit that has
// been counted and is yet to appear is held already.
void CheckHolders(ecs::World& world, Json& ledger) {
  using Inventory = const mechanic::InventoryComponent*;
  std::map<Inventory, Amounts> held;
  std::map<Inventory, int> unitsHeld;
  for (auto [unit, resource, owner] : mechanic::HeldUnits(world)) {
    const Inventory inventory = mechanic::FindInventory(owner.Entity);
    if (IsGoing(unit) || inventory == nullptr) continue;
    held[inventory][resource.ResourceTypeId] += resource.ResourceAmount;
    ++unitsHeld[inventory];
  }
  for (auto [request, spawn] : ecs::Filter<mechanic::SpawnResource>(world)) {
    const Inventory inventory = mechanic::FindInventory(spawn.TargetEntity);
    if (!spawn.IsCounted || inventory == nullptr) continue;
    held[inventory][spawn.ResourceTypeId] +=
        inventory->resourcesConfig->GetResourceParameters(spawn.ResourceTypeId).resourceAmountInOneUnit;
  }
  std::set<Inventory> seen;
  for (auto [holder, holding, stack] : ecs::Filter<mechanic::ResourceInventory, mechanic::ResourceStorage>(world)) {
    const Inventory inventory = holding.InventoryComponent.Get();
    if (holder.Has<mechanic::GarbageCollectorTag>() || holder.Has<game::OnGroundResourceStorageTag>()) continue;
    if (holder.Has<mechanic::RespawnLoadedResourcesTag>()) continue;  // its counted units appear in the next pass
    if (!seen.insert(inventory).second) continue;
    Amounts counted;
    for (const auto& [type, amount] : inventory->GetResources()) counted[type] = amount;
    Amounts& units = held[inventory];
    for (const auto& [type, amount] : units) counted.try_emplace(type, 0);
    for (const auto& [type, amount] : counted) {
      const int surplus = amount - units[type];
      if (surplus == 0 || (surplus > 0 && MayCountMore(holder, unitsHeld[inventory], surplus, type))) continue;
      ledger.push_back({{"holder", NameOf(holder)}, {"type", type}, {"counted", amount}, {"held", units[type]}});
    }
  }
}

// What the building has been sent and has yet to see land, against the units on their way to it.
void CheckBuildings(ecs::World& world, Json& ledger) {
  std::map<ecs::Entity, Amounts> coming;
  for (auto [unit, resource, target] : ecs::Filter<mechanic::ResourceUnit, game::TargetBuilding>(world)) {
    if (!IsGoing(unit)) coming[target.BuildingEntity][resource.ResourceTypeId] += resource.ResourceAmount;
  }
  for (auto [site, building] : ecs::Filter<game::BuildingSite>(world)) {
    Amounts sent;
    for (const game::BuildingStages& stage : building.BuildingComponent->stages) {
      for (const auto& part : stage.requiredMaterialsLists) {
        for (const game::ResourceRequirement& requirement : part->resourceRequirements) {
          sent[requirement.resourceTypeId] += requirement.startCollectionAmount - requirement.finishedCollectionAmount;
        }
      }
    }
    for (const auto& [type, amount] : coming[site]) sent.try_emplace(type, 0);
    for (const auto& [type, amount] : sent) {
      if (amount == coming[site][type]) continue;
      ledger.push_back({{"holder", NameOf(site)}, {"type", type}, {"counted", amount}, {"held", coming[site][type]}});
    }
  }
}

void CheckWallet(ecs::World& world, Json& ledger) {
  const auto wallets = frame::AppContainer::Instance()->Component<shell::WalletsFacade>();
  if (!wallets) return;
  int coming = 0;
  for (auto [unit, resource, heading] : ecs::Filter<mechanic::ResourceUnit, mechanic::ResourceTargetReceiver>(world)) {
    if (resource.IsMoney && heading.ReceiverEntity.Has<mechanic::PlayerInteractorTag>())
      coming += resource.ResourceAmount;
  }
  const int expected = wallets->Player().Incoming();
  if (expected != coming)
    ledger.push_back({{"holder", "wallet"}, {"type", 0}, {"counted", expected}, {"held", coming}});
}

// What a locked zone has been paid and has yet to see land, against the units on their way to it.
void CheckZones(ecs::World& world, Json& ledger) {
  std::map<ecs::Entity, int> coming;
  for (auto [unit, resource, heading] : ecs::Filter<mechanic::ResourceUnit, mechanic::ResourceTargetReceiver>(world)) {
    if (!IsGoing(unit)) coming[heading.ReceiverEntity] += resource.ResourceAmount;
  }
  for (auto [zone, locked] : ecs::Filter<mechanic::UnlockProgress>(world)) {
    const int paid = locked.Progress->GetIncoming();
    if (paid != coming[zone] && locked.Progress->GetRemainingCost() > 0)
      ledger.push_back({{"holder", NameOf(zone)}, {"type", 0}, {"counted", paid}, {"held", coming[zone]}});
  }
}

// A unit is somebody's, on its way somewhere, or on its way out.
void CheckUnits(ecs::World& world, Json& ledger) {
  for (auto [unit, resource] : ecs::Filter<mechanic::ResourceUnit>(world)) {
    if (IsGoing(unit) || !mechanic::HolderOf(unit).IsNull() || unit.Has<mechanic::ResourceTargetReceiver>() ||
        unit.Has<mechanic::StartResourceFlightToStorageTag>() || unit.Has<game::TargetBuilding>()) {
      continue;
    }
    ledger.push_back({{"unit", resource.ResourceGUID}, {"type", resource.ResourceTypeId}, {"at", NameOf(unit)}});
  }
}

}  // namespace

void ReportLedger(Json& state) {
  ecs::World* world = FindWorld();
  if (world == nullptr) return;
  Json ledger = Json::array();
  CheckHolders(*world, ledger);
  CheckBuildings(*world, ledger);
  CheckWallet(*world, ledger);
  CheckZones(*world, ledger);
  CheckUnits(*world, ledger);
  state["ledger"] = std::move(ledger);
}

}  // namespace playtest
