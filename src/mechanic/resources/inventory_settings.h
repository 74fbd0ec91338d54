// Sizes a holder's inventory, stack and piles together, from a preset of the catalogue or from its own fields.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/piles.h"
#include "mechanic/resources/stack.h"

namespace mechanic {

class InventorySettingsSetter final : public engine::Component {
 public:
  InventoryType inventoryType = InventoryType::None;
  engine::Ref<ResourcesConfig> resourcesConfig;
  bool useInventoryCapacityFromConfig = false;
  int basicInventoryCapacity = kUnlimited;
  bool useVisualStorageCapacityFromConfig = false;
  int storageVisualCapacity = kUnlimited;
  bool useMaxStackHeightFromConfig = false;
  int maxStackHeight = kUnlimited;

  // What it sizes; each may be left out.
  engine::Ref<InventoryComponent> inventoryComponent;
  engine::Ref<StackResourceStorage> storageComponent;
  engine::Ref<PileResourceStorageVisualizationComponent> pileVisualization;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  bool UseValuesFromConfig() const;
  InventorySettings Settings() const;
  void SetInventorySettings() const;

  // For one of the three sizes: left to the setter on `holder` if there is one, else unlimited.
  static void FillIfUnset(std::optional<int>& size, const engine::SceneObject& holder);

  // The sizes that a holder will have once it is bound, for the content check.
  static InventorySettings SettingsOf(const engine::SceneObject& holder);
};

}  // namespace mechanic
