/*
 * Works out three sizes for a holder (inventory capacity, stack capacity and pile height) and
 * writes them to the components it links. Settings chooses each size from the preset or from the
 * setter's own field, and SetInventorySettings stores the result. Components call FillIfUnset
 * while they are bound, whereas SettingsOf predicts the outcome for content checks without writing
 * anything.
 */
#include "mechanic/resources/inventory_settings.h"

#include "engine/content/check.h"

namespace mechanic {

void InventorySettingsSetter::Describe(engine::Fields& fields) {
  fields("inventoryType", inventoryType);
  fields("resourcesConfig", resourcesConfig);
  fields("useInventoryCapacityFromConfig", useInventoryCapacityFromConfig);
  fields("basicInventoryCapacity", basicInventoryCapacity);
  fields("useVisualStorageCapacityFromConfig", useVisualStorageCapacityFromConfig);
  fields("storageVisualCapacity", storageVisualCapacity);
  fields("useMaxStackHeightFromConfig", useMaxStackHeightFromConfig);
  fields("maxStackHeight", maxStackHeight);
  fields("inventoryComponent", inventoryComponent);
  fields("storageComponent", storageComponent);
  fields("pileVisualization", pileVisualization);
}

// A missing preset throws, which the check reports.
void InventorySettingsSetter::Validate(engine::ContentCheck& /*check*/) const { Settings(); }

bool InventorySettingsSetter::UseValuesFromConfig() const {
  return useInventoryCapacityFromConfig || useVisualStorageCapacityFromConfig || useMaxStackHeightFromConfig;
}

// Each size is chosen on its own. With a preset of 20, 10 and 5, own values of 8, 6 and 4, and
// only useMaxStackHeightFromConfig set, the result is 8, 6 and 5. The catalogue is read only if at
// least one flag asks for it, so a setter without flags needs none.
InventorySettings InventorySettingsSetter::Settings() const {
  const InventorySettings preset =
      UseValuesFromConfig() ? resourcesConfig->GetInventorySettings(inventoryType) : InventorySettings{};
  return {inventoryType, useInventoryCapacityFromConfig ? preset.basicInventoryCapacity : basicInventoryCapacity,
          useVisualStorageCapacityFromConfig ? preset.storageVisualCapacity : storageVisualCapacity,
          useMaxStackHeightFromConfig ? preset.maxPileHeight : maxStackHeight};
}

void InventorySettingsSetter::SetInventorySettings() const {
  const InventorySettings settings = Settings();
  if (inventoryComponent) inventoryComponent->MaxInventoryCapacityWithoutUpgrades = settings.basicInventoryCapacity;
  if (storageComponent) storageComponent->MaxStorageCapacity = settings.storageVisualCapacity;
  if (pileVisualization) pileVisualization->MaxPileHeight = settings.maxPileHeight;
}

// The setter writes through its own links and not through `size`, so it must link the component
// that `size` belongs to. One call fills each linked size, and later calls for those return at
// once.
void InventorySettingsSetter::FillIfUnset(std::optional<int>& size, const engine::SceneObject& holder) {
  if (size) return;
  if (const auto* setter = holder.GetComponent<InventorySettingsSetter>()) {
    setter->SetInventorySettings();
  } else {
    // Stored outright, because an inventory reads an unset capacity as 0.
    size = kUnlimited;
  }
}

InventorySettings InventorySettingsSetter::SettingsOf(const engine::SceneObject& holder) {
  const auto* setter = holder.GetComponent<InventorySettingsSetter>();
  InventorySettings settings = setter != nullptr ? setter->Settings() : InventorySettings{};
  // A size authored on the component wins over the setter's: 12 against 20 gives 12, and an unset
  // one leaves 20.
  const auto prefer = [](int& size, std::optional<int> authored) { size = authored.value_or(size); };
  if (const auto* inventory = holder.GetComponent<InventoryComponent>()) {
    prefer(settings.basicInventoryCapacity, inventory->MaxInventoryCapacityWithoutUpgrades);
  }
  if (const auto* stack = holder.GetComponent<StackResourceStorage>()) {
    prefer(settings.storageVisualCapacity, stack->MaxStorageCapacity);
  }
  if (const auto* piles = holder.GetComponent<PileResourceStorageVisualizationComponent>()) {
    prefer(settings.maxPileHeight, piles->MaxPileHeight);
  }
  return settings;
}

}  // namespace mechanic
