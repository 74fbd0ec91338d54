/*
 * Gives each stored unit a cell on one of the holder's piles and closes the gaps when units leave.
 * AllocateStorageCell reuses the free cell that comes first in filling order, and makes a new one
 * only when none is free. A new cell gets its height in OnLateUpdate. DeallocateStorageCell merely
 * empties a cell; the units above sink in UpdateStorage, which the system at the end runs for
 * holders that signal a loss.
 */
#include "mechanic/resources/piles.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/check.h"
#include "mechanic/resources/inventory_settings.h"

namespace mechanic {
namespace {

// `to` must be free, since its unit is overwritten. Both cells lie on the same pile, so the pile's
// ResourceCount stays right.
void MoveUnit(PileStorageCell& from, PileStorageCell& to) {
  // One that is still in the air finds its new cell when it lands.
  const engine::Ref<engine::SceneObject> object = from.ResourceUnit->Transform;
  if (object && object->Parent() == from.StorageTransform.Get()) {
    object->SetParent(to.StorageTransform.Get(), engine::Keep::LocalPlacement);
    object->SetLocalPosition(engine::kZero);
    object->SetLocalRotation(engine::kIdentity);
  }
  to.ResourceUnit = from.ResourceUnit;
  from.ClearCell();
}

}  // namespace

void PileResourceStorageVisualizationComponent::Describe(engine::Fields& fields) {
  fields("piles", piles);
  fields("itemsOnPileYOffset", itemsOnPileYOffset);
  fields("fillWholePileFirst", fillWholePileFirst);
  fields("MaxPileHeight", MaxPileHeight);
}

void PileResourceStorageVisualizationComponent::Validate(engine::ContentCheck& check) const {
  if (!check.Expect(!piles.empty(), *this, "there are no piles") || !fillWholePileFirst) return;
  const InventorySettings sizes = InventorySettingsSetter::SettingsOf(Owner());
  // 3 piles of height 4 make 12 cells, so a stack of 13, or an unlimited one, is reported. An
  // unlimited height of -1 counts as one cell per pile, which agrees with AdvanceNextCell: it
  // leaves such a pile after its first cell.
  const auto cells = std::ssize(piles) * std::max(sizes.maxPileHeight, 1);
  check.Expect(sizes.storageVisualCapacity != kUnlimited && sizes.storageVisualCapacity <= cells, *this,
               fmt::format("the stack may hold more units than the piles' {} cells", cells));
}

void PileResourceStorageVisualizationComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/,
                                                           bool /*parentOnScene*/) {
  InventorySettingsSetter::FillIfUnset(MaxPileHeight, Owner());
  entity.Set(ResourceStorageVisualization{*this});
  // Kept in the order of `piles`, so that a cell's PileId indexes both lists.
  for (const auto& pile : piles) _pileComponents.emplace_back(pile->AddComponent<ResourcePileTagComponent>());
}

void PileResourceStorageVisualizationComponent::AllocateStorageCell(const ResourceUnit& resourceUnit) {
  // This asks whether there is an index, so a unit in cell 0 is found too.
  if (CellOf(resourceUnit.ResourceGUID)) return;
  PileStorageCell* cell = FirstFreeCell();
  if (cell == nullptr) cell = NewCell();
  if (cell == nullptr) return;
  cell->ResourceUnit = resourceUnit;
  ++_pileComponents[cell->PileId]->ResourceCount;
}

// With 3 piles of height 4, the cell at index 2 on pile 1 ranks 2 + 1 * 4 = 6 when whole piles are
// filled first, and 2 * 3 + 1 = 7 when filled by layers.
int PileResourceStorageVisualizationComponent::Priority(const PileStorageCell& cell) const {
  if (fillWholePileFirst && MaxPileHeight) return cell.IdxOnPile + cell.PileId * *MaxPileHeight;
  return cell.IdxOnPile * static_cast<int>(piles.size()) + cell.PileId;
}

PileStorageCell* PileResourceStorageVisualizationComponent::FirstFreeCell() {
  PileStorageCell* first = nullptr;
  for (PileStorageCell& cell : _cells) {
    if (!cell.ResourceUnit && (first == nullptr || Priority(cell) < Priority(*first))) first = &cell;
  }
  return first;
}

PileStorageCell* PileResourceStorageVisualizationComponent::NewCell() {
  // Reached by filling whole piles until the last is full; by layers the pile id wraps round, so
  // cells don't run out.
  if (_nextPileId >= std::ssize(piles)) return nullptr;
  engine::SceneObject& object = engine::SceneObject::Create(
      fmt::format("pileStorageCell{0}-{1}", _nextPileId, _nextIdxOnPile), &*piles[_nextPileId]);
  _transformsToInitLate.push_back({object, _nextPileId, _nextIdxOnPile});
  _cells.push_back({_nextPileId, _nextIdxOnPile, object, std::nullopt});
  AdvanceNextCell();
  // The pointer holds only until the next cell is added, as growth may move the vector's elements.
  return &_cells.back();
}

void PileResourceStorageVisualizationComponent::OnLateUpdate() {
  for (const LateTransformInit& cell : _transformsToInitLate) {
    cell.transform->SetLocalPosition(engine::kUp * (itemsOnPileYOffset * static_cast<float>(cell.idxOnPile)));
  }
  // Each cell is lifted once, since its index never changes: at an offset of 0.5, index 3 sits at
  // 1.5.
  _transformsToInitLate.clear();
}

// With 2 piles of height 3, whole piles give 0-0, 0-1, 0-2, 1-0 and so on, as pile and index;
// layers give 0-0, 1-0, 0-1, 1-1. An unset height never leaves the first pile.
void PileResourceStorageVisualizationComponent::AdvanceNextCell() {
  if (fillWholePileFirst) {
    ++_nextIdxOnPile;
    if (!MaxPileHeight || _nextIdxOnPile < *MaxPileHeight) return;
    _nextIdxOnPile = 0;
    ++_nextPileId;
  } else if (++_nextPileId == std::ssize(piles)) {
    _nextPileId = 0;
    ++_nextIdxOnPile;
  }
}

void PileResourceStorageVisualizationComponent::DeallocateStorageCell(int resourceGuid) {
  const std::optional<size_t> index = CellOf(resourceGuid);
  // Leaving here keeps the pile's count from dropping for a unit that was never placed.
  if (!index) return;
  _cells[*index].ClearCell();
  --_pileComponents[_cells[*index].PileId]->ResourceCount;
}

engine::Ref<engine::SceneObject> PileResourceStorageVisualizationComponent::GetResourceStorageTransform(
    int resourceGuid) const {
  const std::optional<size_t> index = CellOf(resourceGuid);
  return index ? _cells[*index].StorageTransform : nullptr;
}

// Units sink within their own pile and keep their order.
void PileResourceStorageVisualizationComponent::UpdateStorage() {
  for (int pile = 0; pile < std::ssize(piles); ++pile) {
    std::vector<PileStorageCell*> column;
    size_t filled = 0;
    for (PileStorageCell& cell : _cells) {
      if (cell.PileId != pile) continue;
      column.push_back(&cell);
      if (!cell.ResourceUnit) continue;
      // `filled` is the lowest free position of the column, or this very cell if there is no gap
      // below it. A column of A, gap, B, C becomes A, B, C, gap. This relies on `_cells` listing
      // each pile from its base up.
      if (column[filled] != &cell) MoveUnit(cell, *column[filled]);
      ++filled;
    }
  }
}

std::optional<size_t> PileResourceStorageVisualizationComponent::CellOf(int resourceGuid) const {
  for (size_t i = 0; i < _cells.size(); ++i) {
    if (_cells[i].ResourceUnit && _cells[i].ResourceUnit->ResourceGUID == resourceGuid) return i;
  }
  return std::nullopt;
}

IResourceStorageVisualization* FindPiles(ecs::Entity holder) {
  const auto* visualization = holder.Find<ResourceStorageVisualization>();
  return visualization != nullptr ? visualization->StorageVisualization.Get() : nullptr;
}

engine::Ref<engine::SceneObject> FindCell(ecs::Entity holder, const ResourceUnit& unit) {
  const IResourceStorageVisualization* piles = FindPiles(holder);
  return piles != nullptr ? piles->GetResourceStorageTransform(unit.ResourceGUID) : nullptr;
}

// A negative AddResource leaves the LostResourceSignal that selects these holders. Cells have to
// be deallocated before this runs, or there is no gap to close yet.
void UpdateStorageVisualizationOnResourceLoss::Run() {
  for (auto [holder, piles, lost] : _holders) piles.StorageVisualization->UpdateStorage();
}

}  // namespace mechanic
