// The counters at a building. Each shows how much of one type the current stage has, for as long as it lacks any.
#pragma once

#include "ecs/ecs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/view.h"
#include "game/buildings/building.h"
#include "mechanic/resources/resources_config.h"

namespace game {

class BuildingCollectedResourceCounterComponent final : public frame::ViewComponent {
 public:
  static constexpr float AppearAnimationDuration = 0.4F;  // seconds

  engine::Ref<BuildingComponent> building;
  int resourceTypeId = 0;
  engine::Ref<engine::Text> currentCountText;
  engine::Ref<engine::Image> resourceIconImage;
  engine::Ref<mechanic::ResourcesConfig> resourcesConfig;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  // Makes an entity of its own, so that any number of counters can be listed on one element.
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  void UpdateView();

 private:
  void ToggleCounter(bool isStageCompleted);
  void ShowCounter();
  void HideCounter(bool instant);
  void UpdateUICounter(int current, int max) const;
  void SetResourceIconSprite() const;

  int _currentCount = -1;  // the amounts last shown
  int _maxCount = -1;
  bool _isActive = false;
};

struct BuildingResourceCounter {
  engine::Ref<BuildingCollectedResourceCounterComponent> Counter;
};

// Restores a building that has just been placed, and brings its counters up to date.
class LoadBuildingProgress final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<BuildingSite, LoadBuildingProgressTag> _buildings{this};
  ecs::Filter<BuildingResourceCounter> _counters{this};
};

class UpdateBuildingCollectionCounters final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<BuildingSite, UpdatedBuildingSignal> _buildings{this};
  ecs::Filter<BuildingResourceCounter> _counters{this};
};

}  // namespace game
