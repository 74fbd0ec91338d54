/*
 * Moves one unit at a time from an interactor to the part that lacks it. An activated zone leads
 * to a search for a need, the unit is taken from the inventory and sent off, and its amount is
 * booked as sent and saved at once. When the flight is over, the second system books it as landed
 * and updates the building. Booking at departure makes later searches count units in flight, so a
 * need already covered draws no more.
 */
#include "game/buildings/delivery.h"

#include <optional>

#include "frame/lifetime.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/stack.h"
#include "mechanic/transfer/flight.h"
#include "mechanic/zones/interactors.h"
#include "mechanic/zones/npc_records.h"

namespace game {
namespace {

struct Need {
  int ResourceTypeId = 0;
  engine::Ref<ResourceRequirementList> Part;
};

// Deliver relies on this test, as it reads the interactor's inventory without checking for one.
bool CanDeliver(ecs::Entity interactor) {
  return interactor.Has<mechanic::ResourceInventory>() && interactor.Has<mechanic::ResourceStorage>() &&
         interactor.Has<mechanic::EmployeeZoneInteractorTag>() && !interactor.Has<mechanic::IsRestingTag>();
}

// The first thing that the current stage lacks and the inventory has.
std::optional<Need> FindResourceRequirement(const mechanic::InventoryComponent& sourceInventory,
                                            const BuildingComponent& building) {
  for (const auto& part : building.GetCurrentStageRequirements()) {
    for (const ResourceRequirement& requirement : part->resourceRequirements) {
      const int type = requirement.resourceTypeId;
      // A need that the inventory cannot serve does not block the rest: if a part lacks types 1
      // and 2 and only 2 is carried, 2 is chosen.
      if (requirement.CanPut() && sourceInventory.Has(type, 1)) return Need{type, part};
    }
  }
  return std::nullopt;
}

void SendResourceFlyingToBuilding(ecs::Entity unit, ecs::Entity site, engine::Ref<ResourceRequirementList> part) {
  unit.Set(mechanic::FlightFrom(frame::ObjectOf(unit), part->Owner()));
  unit.Set(TargetBuilding{site, part});
}

}  // namespace

void PutResourceToBuildingSite::Run() {
  for (auto [entity, site, activation] : _sites) {
    for (const ecs::Entity interactor : activation.ActivatedBy) {
      if (CanDeliver(interactor)) Deliver(interactor, entity, *site.BuildingComponent);
    }
  }
}

void PutResourceToBuildingSite::Deliver(ecs::Entity interactor, ecs::Entity site, BuildingComponent& building) const {
  const auto need = FindResourceRequirement(mechanic::InventoryOf(interactor), building);
  if (!need) return;
  const ecs::Entity unit = TakeResourceFromInteractorInventory(interactor, need->ResourceTypeId);
  // Nothing has been booked yet, so giving up here leaves the building's amounts as they were.
  if (!unit.IsAlive()) return;
  SendResourceFlyingToBuilding(unit, site, need->Part);
  // The amount comes from the unit, which may stand for more than 1.
  building.AddResource(need->ResourceTypeId, unit.Get<mechanic::ResourceUnit>().ResourceAmount);

  // The giver's loss is saved in this frame, so the building's gain must be too, or quitting now would lose the unit.
  building.ScheduleBuildingSave();
}

ecs::Entity PutResourceToBuildingSite::TakeResourceFromInteractorInventory(ecs::Entity interactor,
                                                                           int resourceTypeId) const {
  if (const ecs::Entity unit = mechanic::TakeUnit(interactor, resourceTypeId); unit.IsAlive()) return unit;

  // A counter may stand for more than its units, but a unit that is still on its way is not given twice.
  const mechanic::InventoryComponent& inventory = mechanic::InventoryOf(interactor);
  // With a count of 10 and units worth 6 held, 4 are unitless. If one unit is worth 5, nothing is
  // given; if it is worth 4, a unit is spawned and the count drops by its amount.
  const int unitless =
      inventory.ResourceAmountOfType(resourceTypeId) - mechanic::AmountHeld(_held, interactor, resourceTypeId);
  if (unitless < inventory.resourcesConfig->GetResourceParameters(resourceTypeId).resourceAmountInOneUnit) return {};
  const ecs::Entity unit = _factory->SpawnResourceUnit(resourceTypeId, inventory.Owner().Position(),
                                                       *inventory.resourcesConfig, engine::kIdentity);
  // The count is lowered only after this test, so a failed spawn costs the interactor nothing.
  if (!unit.Has<mechanic::ResourceUnit>()) return {};
  mechanic::AddUnitless(interactor, resourceTypeId, -unit.Get<mechanic::ResourceUnit>().ResourceAmount);
  return unit;
}

// A unit has landed once it has a TargetBuilding and no longer a FlyingToDestination.
void FinishMaterialFlightToBuilding::Run() {
  for (auto [entity, unit, target] : _landed) {
    const auto* site = target.BuildingEntity.Find<BuildingSite>();
    if (site == nullptr) continue;
    // Must come before UpdateBuilding, which judges stages and parts by the landed amounts. The
    // lookup finds its entry because the part was chosen for needing this very type.
    target.ResourceRequirementList->GetResourceRequirement(unit.ResourceTypeId).FinishCollection(unit.ResourceAmount);
    site->BuildingComponent->UpdateBuilding(true);
    // Left as it is, the unit would match the filter again and be booked a second time.
    entity.Set(frame::DestroyTag{});
  }
}

}  // namespace game
