// The gathering half of a carrier's work: choosing what to mine and where. Once there, it swings and picks up by the
// same rules as the player.
#pragma once

#include <vector>

#include "frame/object_pooling.h"
#include "frame/shuffling.h"
#include "game/buildings/building.h"
#include "game/mining/minable.h"
#include "game/stairs/depth.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/unit.h"
#include "mechanic/zones/zone.h"
#include "npc/carriers/carrier.h"
#include "shell/states/game_state.h"

namespace npc {

using LiveMinables = ecs::Filter<game::MinableResource, frame::EngineView>::Without<game::DeadTag, mechanic::LockedTag>;

// Gives work to each hired carrier that has none and still has room. The building's helper is sent to the building.
class CarrierScheduleResourceGathering final : public ecs::RunSystem {
 public:
  static constexpr int kNoType = -1;

  void Run() override;

  // Of the products that this carrier can mine the material for, the one that the building's stage is shortest of.
  int FindRarestResourceId(const mechanic::InventoryComponent& carrierInventory) const;

  // From a raw type to its product and back; kNoType for any other.
  static int GetConvertedResourceType(int rawType);
  static int GetInverseConvertedResourceType(int productType);

 private:
  int ChooseGatherType(const mechanic::InventoryComponent& inventory) const;
  int CountStock(int productType) const;
  float Score(int productType, const game::BuildingComponent& building) const;
  void SendToBuilding(ecs::Entity helper) const;

  ecs::Filter<mechanic::CarrierTag, mechanic::ResourceInventory, frame::EngineView>::Without<
      CarrierHasGatherTask, CarrierHasStoringTask, CarrierHasGarbageDumpingTask, mechanic::IsRestingTag>
      _carriers{this};
  ecs::Filter<mechanic::ResourceUnit, mechanic::BelongsTo>::Without<frame::InPool> _resourceUnits{this};
  LiveMinables _minables{this};
  ecs::Filter<game::BuildingSite> _building{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

// The nearest in a straight line, on whatever floor.
class CarrierSearchForGatherTarget final : public ecs::RunSystem {
 public:
  void Run() override;

  // Indexes into the live minables, nearest first. The list lasts until the next call.
  const std::vector<frame::IdxWithDistance>& SortMinablesByDistance(int resourceTypeId, engine::Vec3 carrierPosition);

 private:
  std::vector<frame::IdxWithDistance> _sortedMinables;
  ecs::Filter<mechanic::CarrierTag, CarrierHasGatherTask, frame::EngineView, CarrierSearchForGatherTargetSignal>
      _carriers{this};
  LiveMinables _minables{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

// The task stays, so a new search follows. A climber keeps its target until it is off the stairs.
class CarrierForgetDeadTarget final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, CarrierHasGatherTask, mechanic::MovementTarget>::Without<game::OnStairs> _carriers{
      this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

// When the carrier has no room for the type, or there is none of it left to mine.
class CarrierFinishGatherStep final : public ecs::RunSystem {
 public:
  void Run() override;

  static void FinishGatheringStep(ecs::Entity carrierEntity) { EndTask<CarrierHasGatherTask>(carrierEntity); }
  static bool HasAvailableGatheringTargets(int resourceTypeId, const LiveMinables& minables);

 private:
  ecs::Filter<mechanic::CarrierTag, CarrierHasGatherTask, mechanic::ResourceInventory>::Without<game::OnStairs>
      _carrier{this};
  LiveMinables _minables{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

}  // namespace npc
