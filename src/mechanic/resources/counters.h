// The numbers shown over a storage and over a customer.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/view.h"
#include "mechanic/resources/inventory.h"

namespace mechanic {

class InventoryResourceCounterComponent final : public frame::ViewComponent {
 public:
  engine::Ref<InventoryComponent> attachedInventory;
  int resourceTypeId = -1;  // -1 shows the total
  bool hasMaxCapacity = false;
  engine::Ref<engine::Text> currentCountText;
  engine::Ref<engine::Text> maxCountText;
  engine::Ref<engine::Image> resourceIconImage;
  engine::Ref<ResourcesConfig> resourcesConfig;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  void UpdateView();
  void UpdateMaxCapacityView();
  void SetResourceIconSprite() const;

  // Takes down the sign in the world that shows the count, for the rest of the level.
  void HideSign() const;

 private:
  int _currentCount = -1;
  int _maxCount = -1;
};

// How much of its order a customer still lacks. The customers' systems drive it.
class OrderResourceCounterComponent final : public frame::ViewComponent {
 public:
  engine::Ref<InventoryComponent> inventory;
  int resourceTypeIdToShow = 0;
  engine::Ref<engine::SceneObject> counterPanel;
  engine::Ref<engine::Text> remainingCountText;

  void Describe(engine::Fields& fields) override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  void ToggleCounter(bool isEnabled) const;
  void UpdateView(int remainingCount) const;

 private:
  void OnDestroy() override { _counterEntity.Destroy(); }  // customers come and go many times in a level

  ecs::Entity _counterEntity;
};

// Each is on a level entity of its own.
struct InventoryResourceCounter {
  engine::Ref<InventoryResourceCounterComponent> Counter;
};

struct OrderResourceCounter {
  engine::Ref<OrderResourceCounterComponent> Counter;
};

// A counter rises when a unit lands, not when it sets off, and falls at once.
class UpdateResourcesViews final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  void UpdateCountersOf(const ResourceInventory& inventory) const;

  ecs::Filter<ResourceInventory, FinishedResourceCollectionSignal> _gainers{this};
  ecs::Filter<ResourceInventory, LostResourceSignal> _losers{this};
  ecs::Filter<InventoryResourceCounter> _counters{this};
};

}  // namespace mechanic
