/*
 * Puts numbers on the signs over storages and customers. UpdateResourcesViews picks the
 * inventories that gained or lost units and refreshes the counters attached to them, and a counter
 * rewrites its text only when the number differs from the one shown last. The order counter
 * remembers no number and shows what it is given.
 */
#include "mechanic/resources/counters.h"

#include <string>
#include <utility>

#include "engine/content/check.h"
#include "engine/ui/canvas.h"
#include "frame/level_entities.h"
#include "mechanic/resources/ui_helpers.h"

namespace mechanic {

void InventoryResourceCounterComponent::Describe(engine::Fields& fields) {
  fields("attachedInventory", attachedInventory);
  fields("resourceTypeId", resourceTypeId);
  fields("hasMaxCapacity", hasMaxCapacity);
  fields("currentCountText", currentCountText);
  fields("maxCountText", maxCountText);
  fields("resourceIconImage", resourceIconImage);
  fields("resourcesConfig", resourcesConfig);
}

void InventoryResourceCounterComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(attachedInventory, *this, "attachedInventory");
  check.ExpectSet(currentCountText, *this, "currentCountText");
  if (hasMaxCapacity) check.ExpectSet(maxCountText, *this, "maxCountText");
}

void InventoryResourceCounterComponent::EntityInit(ecs::Entity /*entity*/, ecs::World& world, bool /*parentOnScene*/) {
  world.NewEntity(InventoryResourceCounter{*this}, frame::LevelEntityTag{});
  // Draws the first number without waiting for a signal. The remembered count starts at -1, so
  // even an empty storage gets its 0.
  UpdateView();
}

void InventoryResourceCounterComponent::UpdateView() {
  const int count = resourceTypeId == -1 ? attachedInventory->ResourceAmount()
                                         : attachedInventory->ResourceAmountOfType(resourceTypeId);
  if (count != _currentCount) {
    currentCountText->SetText(std::to_string(count));
    // The flag tells a rise from a fall, 5 to 3 giving false, so the old count must not be
    // overwritten before this line.
    UIHelpers::PunchScaleUIUpdate(currentCountText->Owner(), count >= _currentCount);
    _currentCount = count;
  }
  // Checked even when the count is the same, because an upgrade can change the capacity alone.
  if (hasMaxCapacity) UpdateMaxCapacityView();
}

void InventoryResourceCounterComponent::UpdateMaxCapacityView() {
  const int capacity = attachedInventory->GetMaxCapacityWithUpgrades();
  // The exchange stores the new capacity and returns the old one. Going from 10 to 15 returns 10,
  // so the text is written; the next call returns 15 and leaves it alone.
  if (std::exchange(_maxCount, capacity) != capacity) maxCountText->SetText(std::to_string(capacity));
}

// Content may leave the image and the config unset, so call this only where both are there.
void InventoryResourceCounterComponent::SetResourceIconSprite() const {
  resourceIconImage->SetSprite(resourcesConfig->GetResourceParameters(resourceTypeId).iconSprite);
}

// Hides the whole canvas around the text, or just the text's own object if no canvas is found
// above it.
void InventoryResourceCounterComponent::HideSign() const {
  engine::SceneObject& count = currentCountText->Owner();
  auto* canvas = count.GetComponentInParent<engine::Canvas>();
  (canvas != nullptr ? canvas->Owner() : count).SetActive(false);
}

void OrderResourceCounterComponent::Describe(engine::Fields& fields) {
  fields("inventory", inventory);
  fields("resourceTypeIdToShow", resourceTypeIdToShow);
  fields("counterPanel", counterPanel);
  fields("remainingCountText", remainingCountText);
}

void OrderResourceCounterComponent::EntityInit(ecs::Entity /*entity*/, ecs::World& world, bool /*parentOnScene*/) {
  // The handle is kept so that OnDestroy can take this separate entity away with the customer.
  _counterEntity = world.NewEntity(OrderResourceCounter{*this}, frame::LevelEntityTag{});
  ToggleCounter(false);
}

void OrderResourceCounterComponent::ToggleCounter(bool isEnabled) const {
  // The panel is optional, as is the text in UpdateView; a call without them does nothing.
  if (counterPanel) counterPanel->SetActive(isEnabled);
}

void OrderResourceCounterComponent::UpdateView(int remainingCount) const {
  if (remainingCountText) remainingCountText->SetText(std::to_string(remainingCount));
}

// A holder with both signals is refreshed twice, but the second time finds the same numbers and
// changes nothing.
void UpdateResourcesViews::Run() {
  for (auto [holder, inventory, landed] : _gainers) UpdateCountersOf(inventory);
  for (auto [holder, inventory, lost] : _losers) UpdateCountersOf(inventory);
}

void UpdateResourcesViews::UpdateCountersOf(const ResourceInventory& inventory) const {
  for (auto [entity, display] : _counters) {
    const auto counter = display.Counter;
    // The record sits on an entity of its own, so it is no proof that its counter still exists.
    // The loop goes on after a match, as several counters may watch one inventory.
    if (counter && counter->attachedInventory == inventory.InventoryComponent) counter->UpdateView();
  }
}

}  // namespace mechanic
