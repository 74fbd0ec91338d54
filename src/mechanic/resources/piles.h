// Where a holder's units stand: a column of cells on each pile, one unit to a cell, sinking down as units leave.
#pragma once

#include <optional>
#include <vector>

#include "frame/view.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/unit.h"

namespace mechanic {

class IResourceStorageVisualization : public frame::ViewComponent {
 public:
  // Does nothing for a unit that has a cell, or when there is no cell left to give.
  virtual void AllocateStorageCell(const ResourceUnit& resourceUnit) = 0;
  virtual void DeallocateStorageCell(int resourceGuid) = 0;

  // Empty if the unit has no cell.
  virtual engine::Ref<engine::SceneObject> GetResourceStorageTransform(int resourceGuid) const = 0;

  // Closes the gaps that taken units have left.
  virtual void UpdateStorage() = 0;
};

struct ResourceStorageVisualization {
  engine::Ref<IResourceStorageVisualization> StorageVisualization;
};

// Added to the object of each pile.
class ResourcePileTagComponent final : public engine::Component {
 public:
  int ResourceCount = 0;  // cells in use
};

struct PileStorageCell {
  int PileId = 0;
  int IdxOnPile = 0;  // 0 at the base
  engine::Ref<engine::SceneObject> StorageTransform;
  std::optional<mechanic::ResourceUnit> ResourceUnit;

  void ClearCell() { ResourceUnit.reset(); }
};

// A new cell, which sits at the base of its pile until the late update lifts it to its height.
struct LateTransformInit {
  engine::Ref<engine::SceneObject> transform;
  int pileId = 0;
  int idxOnPile = 0;
};

class PileResourceStorageVisualizationComponent final : public IResourceStorageVisualization {
 public:
  std::vector<engine::Ref<engine::SceneObject>> piles;
  float itemsOnPileYOffset = 0;
  bool fillWholePileFirst = false;   // else layer by layer across the piles, without a limit
  std::optional<int> MaxPileHeight;  // unset: from the InventorySettingsSetter, or unlimited

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  void AllocateStorageCell(const ResourceUnit& resourceUnit) override;
  void DeallocateStorageCell(int resourceGuid) override;
  engine::Ref<engine::SceneObject> GetResourceStorageTransform(int resourceGuid) const override;
  void UpdateStorage() override;

 private:
  void OnLateUpdate() override;

  std::optional<size_t> CellOf(int resourceGuid) const;
  int Priority(const PileStorageCell& cell) const;  // the smaller is filled first
  PileStorageCell* FirstFreeCell();
  PileStorageCell* NewCell();
  void AdvanceNextCell();

  std::vector<PileStorageCell> _cells;  // made on demand, each pile from its base up, and never removed
  int _nextPileId = 0;
  int _nextIdxOnPile = 0;
  std::vector<LateTransformInit> _transformsToInitLate;
  std::vector<engine::Ref<ResourcePileTagComponent>> _pileComponents;
};

// Null if the entity has no piles.
IResourceStorageVisualization* FindPiles(ecs::Entity holder);

// The unit's cell on that holder; empty if it has none there.
engine::Ref<engine::SceneObject> FindCell(ecs::Entity holder, const ResourceUnit& unit);

class UpdateStorageVisualizationOnResourceLoss final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<ResourceStorageVisualization, LostResourceSignal> _holders{this};
};

}  // namespace mechanic
