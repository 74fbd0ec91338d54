/*
 * Shows landed against required amounts, which are read from the building each time and not
 * tallied here. Each counter sits on an entity of its own, and the two systems reach it through a
 * filter and match it by its building. LoadBuildingProgress restores the building first and then
 * refreshes its counters; after that, the building's updated signal drives them. A counter
 * remembers the amounts it last handled, so refreshing it without a change costs no animation.
 */
#include "game/buildings/counters.h"

#include <fmt/format.h>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "frame/level_entities.h"
#include "mechanic/resources/ui_helpers.h"
#include "mechanic/resources/unit.h"

namespace game {
namespace {

void UpdateCountersOf(const BuildingSite& site, ecs::Filter<BuildingResourceCounter>& counters) {
  for (auto [entity, counter] : counters) {
    // The filter holds the counters of every building, so those of others are passed over.
    if (counter.Counter->building == site.BuildingComponent) counter.Counter->UpdateView();
  }
}

}  // namespace

void BuildingCollectedResourceCounterComponent::Describe(engine::Fields& fields) {
  fields("building", building);
  fields("resourceTypeId", resourceTypeId);
  fields("currentCountText", currentCountText);
  fields("resourceIconImage", resourceIconImage);
  fields("resourcesConfig", resourcesConfig);
}

void BuildingCollectedResourceCounterComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(building, *this, "building");
  check.ExpectSet(currentCountText, *this, "currentCountText");
  check.ExpectSet(resourceIconImage, *this, "resourceIconImage");
  mechanic::ExpectResource(check, *this, resourcesConfig, resourceTypeId);
}

void BuildingCollectedResourceCounterComponent::EntityInit(ecs::Entity /*entity*/, ecs::World& world,
                                                           bool /*parentOnScene*/) {
  world.NewEntity(BuildingResourceCounter{*this}, frame::LevelEntityTag{});
  SetResourceIconSprite();
  // Starts hidden, in step with _isActive being false, so the first UpdateView that finds
  // something lacking brings it up.
  HideCounter(true);
}

void BuildingCollectedResourceCounterComponent::UpdateView() {
  const int stage = building->GetCurrentStage();
  const int current = building->GetFinishedCollection(resourceTypeId, stage);
  const int max = building->GetRequiredCollection(resourceTypeId, stage);
  // Both fields start at -1, which no real sum matches, so the first call goes through.
  if (current == _currentCount && max == _maxCount) return;
  // With 3 of 5 landed the counter shows "3/5"; at 5 of 5 it hides and the text is left alone. A
  // type that the stage does not need gives 0 >= 0 and hides too, as does a complete building.
  ToggleCounter(current >= max);
  if (current < max) UpdateUICounter(current, max);
  _currentCount = current;
  _maxCount = max;
}

void BuildingCollectedResourceCounterComponent::ToggleCounter(bool isStageCompleted) {
  // Acts only on a change of state, so that further landings do not restart the animation.
  if (isStageCompleted && _isActive) {
    HideCounter(false);
  } else if (!isStageCompleted && !_isActive) {
    ShowCounter();
  }
}

void BuildingCollectedResourceCounterComponent::ShowCounter() {
  // A shrink still under way must be stopped, since its end would switch off the counter that is
  // now to be shown.
  engine::KillTweens(Owner());
  Owner().SetActive(true);
  engine::TweenScale(Owner(), engine::kOne, AppearAnimationDuration).SetEase(engine::Ease::InOutSine);
  _isActive = true;
}

void BuildingCollectedResourceCounterComponent::HideCounter(bool instant) {
  // Cleared at the start of the shrink, not at its end, so a new need can bring the counter back
  // midway.
  _isActive = false;
  engine::KillTweens(Owner());
  const engine::Tween shrinking = engine::TweenScale(Owner(), engine::kHiddenScale, AppearAnimationDuration)
                                      .SetEase(engine::Ease::InOutSine)
                                      .OnComplete([this] { Owner().SetActive(false); });
  // The instant way finishes the same tween at once, so both ways end with the object shrunk and
  // switched off.
  if (instant) shrinking.Complete();
}

void BuildingCollectedResourceCounterComponent::UpdateUICounter(int current, int max) const {
  currentCountText->SetText(fmt::format("{}/{}", current, max));
  mechanic::UIHelpers::PunchScaleUIUpdate(currentCountText->Owner(), true);
}

void BuildingCollectedResourceCounterComponent::SetResourceIconSprite() const {
  resourceIconImage->SetSprite(resourcesConfig->GetResourceParameters(resourceTypeId).iconSprite);
}

void LoadBuildingProgress::Run() {
  for (auto [entity, site] : _buildings) {
    site.BuildingComponent->LoadBuildingProgress();
    // Loading adds to the amounts, so the tag must go, or the next run would count the saved
    // progress twice.
    entity.Remove<LoadBuildingProgressTag>();
    entity.Get<LoadedBuildingProgressSignal>();
    UpdateCountersOf(site, _counters);
  }
}

void UpdateBuildingCollectionCounters::Run() {
  for (auto [entity, site] : _buildings) UpdateCountersOf(site, _counters);
}

}  // namespace game
