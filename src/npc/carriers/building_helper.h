// The building's helper: a carrier who comes with a gift of something that the stage lacks. It waits to be hired, takes
// its load to the building, and goes when that is delivered or the stage is over.
#pragma once

#include "engine/ui/image.h"
#include "game/buildings/building.h"
#include "mechanic/resources/inventory.h"
#include "npc/carriers/spawner.h"

namespace npc {

// The part of a helper's hire marker that says what it brings.
struct HireResourceHelperButtonData {
  engine::Ref<engine::Text> ResourceCountText;
  engine::Ref<engine::Image> ResourceIcon;
};

class HireResourceHelperButtonDataComponent final : public frame::ViewComponent {
 public:
  engine::Ref<engine::Text> resourceCount;
  engine::Ref<engine::Image> resourceIcon;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

class DespawnBuildingResourceHelper final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, CarrierTypeComponent,
              mechanic::ResourceInventory>::Without<frame::TimedDestructionTag>
      _carriers{this};
  ecs::Filter<game::CompletedBuildingStageSignal> _completedStage{this};
};

// When the building is loaded or a stage is completed: one for each lacking type whose deal applies.
class SpawnBuildingResourceHelper final : public ecs::RunSystem {
 public:
  explicit SpawnBuildingResourceHelper(engine::Ref<mechanic::ResourcesConfig> config) : _config(config) {}
  void Run() override;

  bool BuildingResourceHelperAlreadySpawned() const;  // one that is about to go counts
  ecs::Entity SpawnResourceHelper() const;            // the null entity if the level has no spawner for it
  static void GiveResourcesToHelper(ecs::Entity carrierEntity, int resourceTypeId, int resourceAmountToSpawn);
  void UpdateHireUI(ecs::Entity carrierEntity, int resourceAmountToSpawn, int resourceTypeId) const;

 private:
  void OfferHelp(int resourceTypeId, int lackingAmount) const;

  engine::Ref<mechanic::ResourcesConfig> _config;
  ecs::Filter<game::CompletedBuildingStageSignal> _completedStage{this};
  ecs::Filter<game::LoadedBuildingProgressSignal> _loadedProgress{this};
  ecs::Filter<game::BuildingSite> _buildings{this};
  ecs::Filter<mechanic::CarrierTag, CarrierTypeComponent> _carriers{this};
  ecs::Filter<CarrierSpawner> _spawners{this};
};

}  // namespace npc
