// Handing units to the building: each activation of its zone sends one flying to the part that lacks it.
#pragma once

#include "ecs/ecs.h"
#include "frame/game_factory.h"
#include "game/buildings/building.h"
#include "mechanic/resources/unit.h"
#include "mechanic/transfer/custody.h"
#include "mechanic/zones/zone.h"

namespace game {

// On a unit that has been sent to a building.
struct TargetBuilding {
  ecs::Entity BuildingEntity;
  engine::Ref<game::ResourceRequirementList> ResourceRequirementList;
};

class PutResourceToBuildingSite final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  void Deliver(ecs::Entity interactor, ecs::Entity site, BuildingComponent& building) const;

  // The unit, or the null entity if none could be had.
  ecs::Entity TakeResourceFromInteractorInventory(ecs::Entity interactor, int resourceTypeId) const;

  ecs::Filter<BuildingSite, mechanic::ActivateZoneSignal>::Without<mechanic::LockedTag> _sites{this};
  mechanic::HeldUnits _held{this};
  ecs::Service<frame::IGameFactory> _factory{this};
};

class FinishMaterialFlightToBuilding final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::ResourceUnit, TargetBuilding>::Without<mechanic::FlyingToDestination> _landed{this};
};

}  // namespace game
