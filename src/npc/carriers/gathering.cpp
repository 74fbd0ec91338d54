/*
 * Chooses a raw type for each idle carrier, finds it something to mine, and ends the task when
 * room or minables run out. The scheduler stores the raw type in the task, and the search reads it
 * when a signal asks for a target. Dropping a dead target lets the next request through. Scarcity
 * is judged by product while the task holds the raw type, so the two conversions have to stay
 * exact inverses.
 */
#include "npc/carriers/gathering.h"

#include <algorithm>

#include "game/mining/aggro.h"
#include "game/mining/drops.h"
#include "game/states/ids.h"
#include "mechanic/upgrades/upgrades_data.h"
#include "npc/movement_target.h"

namespace npc {
namespace {

constexpr int kFirstRawType = IdOf(game::ResourceTypesEnum::Wood);
constexpr int kLastRawType = IdOf(game::ResourceTypesEnum::Iron);
// One offset serves every pair, so the enum must list the products in the same order as their raw
// types, without gaps.
constexpr int kRawToProduct = IdOf(game::ResourceTypesEnum::WoodBoard) - kFirstRawType;
constexpr float kLackingBonus = 9999;  // puts what the stage lacks ahead of any stock

bool IsRaw(int type) { return type >= kFirstRawType && type <= kLastRawType; }

// Sand, clay and iron lie on floors 1 to 3, and each level of the mines opens one floor.
bool IsFloorOpen(int rawType) {
  // Stone gives 0 and so is open from level 0. At level 1 sand (1) is open, while clay (2) is not.
  const int floor = rawType - IdOf(game::ResourceTypesEnum::Stone);
  return floor <= mechanic::UpgradesData::GetCurrentLevel(IdOf(game::UpgradeTypes::MinesUpgradeId));
}

}  // namespace

void CarrierScheduleResourceGathering::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [carrier, load, view] : _carriers) {
    if (IsBuildingHelper(carrier)) {
      // A helper gets no gather task here, so it stays in the filter and is sent again on each
      // pass until it rests.
      SendToBuilding(carrier);
    } else if (load.InventoryComponent->HasFreeSpace(1)) {
      const int type = ChooseGatherType(*load.InventoryComponent);
      if (type != kNoType) carrier.Set(CarrierHasGatherTask{type});
    }
  }
}

// In its first pass a helper is not resting yet: only the timer tells that it was hired.
void CarrierScheduleResourceGathering::SendToBuilding(ecs::Entity helper) const {
  if (helper.Has<CarrierActivityTimer>()) helper.Set(SetMovementTargetSignal{_building.First()});
}

int CarrierScheduleResourceGathering::ChooseGatherType(const mechanic::InventoryComponent& inventory) const {
  const std::vector<int>& storable = inventory.resourceTypeIdsOfWhatInventoryCanStore;
  // A carrier of a single type takes it as it is, without a look at the building, the open floors
  // or what is left to mine.
  if (storable.size() == 1) return storable.front();
  return GetInverseConvertedResourceType(FindRarestResourceId(inventory));
}

int CarrierScheduleResourceGathering::FindRarestResourceId(const mechanic::InventoryComponent& carrierInventory) const {
  if (_building.IsEmpty()) return kNoType;
  const game::BuildingComponent& building = *_building.First().Get<game::BuildingSite>().BuildingComponent;
  int best = kNoType;
  float bestScore = 0;
  for (const int type : carrierInventory.resourceTypeIdsOfWhatInventoryCanStore) {
    if (!IsRaw(type) || !IsFloorOpen(type)) continue;
    // Without this check CarrierFinishGatherStep would end the task as soon as it looked at it.
    if (!CarrierFinishGatherStep::HasAvailableGatheringTargets(type, _minables)) continue;
    const int product = GetConvertedResourceType(type);
    const float score = Score(product, building);
    // Scores can be negative, so bestScore means nothing until there is a best. On a tie the type
    // listed first stays.
    if (best != kNoType && score >= bestScore) continue;
    best = product;
    bestScore = score;
  }
  return best;
}

// Lower is rarer. First come the lacking types whose stock falls short, by the share that it covers; then the other
// lacking types, and last the rest, both by amount.
float CarrierScheduleResourceGathering::Score(int productType, const game::BuildingComponent& building) const {
  const int delivered = building.GetFinishedCollection(productType, building.GetCurrentStage());
  const int need = building.GetRequiredCollection(productType, building.GetCurrentStage());
  const int have = delivered + CountStock(productType);
  // Dividing by the need only while the stock is below it also avoids a division by zero. With 10
  // needed, 4 delivered and 2 in stock the score is 0.6 - 9999; with 10 in stock it is 14 - 9999,
  // which ranks behind. Once all 10 are delivered, a stock of 3 scores a plain 13.
  const float score = static_cast<float>(have) / static_cast<float>(have < need ? need : 1);
  return delivered < need ? score - kLackingBonus : score;
}

// The product and its raw material, wherever they are but on the ground.
int CarrierScheduleResourceGathering::CountStock(int productType) const {
  const int rawType = GetInverseConvertedResourceType(productType);
  int stock = 0;
  for (auto [entity, unit, holder] : _resourceUnits) {
    if (unit.ResourceTypeId != productType && unit.ResourceTypeId != rawType) continue;
    // The holder has to be alive before its tag is read; units of a dead holder don't count.
    if (holder.Entity.IsAlive() && !holder.Entity.Has<game::OnGroundResourceStorageTag>()) stock += unit.ResourceAmount;
  }
  return stock;
}

int CarrierScheduleResourceGathering::GetConvertedResourceType(int rawType) {
  return IsRaw(rawType) ? rawType + kRawToProduct : kNoType;
}

int CarrierScheduleResourceGathering::GetInverseConvertedResourceType(int productType) {
  return IsRaw(productType - kRawToProduct) ? productType - kRawToProduct : kNoType;
}

void CarrierSearchForGatherTarget::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [carrier, task, view] : _carriers) {
    const auto& sorted = SortMinablesByDistance(task.ResourceTypeId, view.Transform->Position());
    if (!sorted.empty()) carrier.Set(SetMovementTargetSignal{_minables.ToVector()[sorted.front().Idx]});
  }
}

const std::vector<frame::IdxWithDistance>& CarrierSearchForGatherTarget::SortMinablesByDistance(
    int resourceTypeId, engine::Vec3 carrierPosition) {
  _sortedMinables.clear();
  int index = 0;
  for (auto [minable, yield, view] : _minables) {
    if (yield.ResourceTypeIdToSpawn == resourceTypeId) {
      // Distance is measured to the aim point where there is one, otherwise to the object's own
      // position.
      const engine::Vec3 position = game::AimPointOf(minable).value_or(view.Transform->Position());
      _sortedMinables.push_back({.Distance = glm::distance(carrierPosition, position), .Idx = index});
    }
    // Counts the minables of other types too, because Idx is used on the whole of
    // _minables.ToVector(). With wood, stone, wood, a search for wood yields 0 and 2.
    ++index;
  }
  // Stable, so that minables at equal distance keep the filter's order.
  std::stable_sort(_sortedMinables.begin(), _sortedMinables.end(),
                   [](const auto& a, const auto& b) { return a.Distance < b.Distance; });
  return _sortedMinables;
}

void CarrierForgetDeadTarget::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [carrier, task, target] : _carriers) {
    // Without a target the carrier is again among those for which CarrierTryToFindTargetRepeatedly
    // requests a search.
    if (!game::IsAliveMinable(target.TargetEntity)) carrier.Remove<mechanic::MovementTarget>();
  }
}

void CarrierFinishGatherStep::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [carrier, task, load] : _carrier) {
    const int type = task.ResourceTypeId;
    if (!load.InventoryComponent->HasSpaceFor(type, 1) || !HasAvailableGatheringTargets(type, _minables)) {
      // The schedulers take over from here: a full carrier can get a storing task, and one with
      // room can get another type to mine.
      FinishGatheringStep(carrier);
    }
  }
}

bool CarrierFinishGatherStep::HasAvailableGatheringTargets(int resourceTypeId, const LiveMinables& minables) {
  for (auto [minable, yield, view] : minables) {
    if (yield.ResourceTypeIdToSpawn == resourceTypeId) return true;
  }
  return false;
}

}  // namespace npc
