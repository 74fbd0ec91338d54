/*
 * Registers the building components with the type registry, along with one content rule that goes
 * over the BuildingData assets. The rule looks at each asset's number, then at the scene object of
 * its template, and last at whether the resources asked for there have counters. What it finds
 * goes to the ContentCheck that is passed down through the helpers, pinned to the asset or to the
 * requirement list concerned.
 */
#include "game/buildings/types.h"

#include <fmt/format.h>

#include <set>

#include "engine/content/check.h"
#include "engine/content/registry.h"
#include "frame/static_data.h"
#include "game/buildings/completion.h"
#include "game/buildings/counters.h"

namespace game {
namespace {

// A type without a counter would hold the building up with nothing to tell the player why.
void CheckCounters(engine::ContentCheck& check, const engine::SceneObject& building) {
  constexpr auto kAll = engine::Search::IncludeInactive;
  // Filled from the whole building before a requirement is looked at, so a counter may sit in
  // another branch than the list it serves.
  std::set<int> counted;
  for (const auto* counter : building.GetComponentsInChildren<BuildingCollectedResourceCounterComponent>(kAll)) {
    counted.insert(counter->resourceTypeId);
  }
  for (const auto* part : building.GetComponentsInChildren<ResourceRequirementList>(kAll)) {
    for (const ResourceRequirement& requirement : part->resourceRequirements) {
      check.Expect(counted.contains(requirement.resourceTypeId), *part,
                   fmt::format("the building has no counter for the resource type {}", requirement.resourceTypeId));
    }
  }
}

void CheckBuildings(engine::ContentCheck& check) {
  const auto buildings = check.Assets<frame::BuildingData>();
  for (const frame::BuildingData* data : buildings) {
    // With three buildings, 0 to 2 pass and 3 is reported.
    check.Expect(data->buildingNumber >= 0 && data->buildingNumber < std::ssize(buildings), *data,
                 "buildings are numbered from 0 without gaps");
    if (!data->template_) continue;
    const engine::SceneObject& root = data->template_->Root();
    // This search leaves out inactive objects, unlike those in CheckCounters, so a
    // BuildingComponent that is switched off counts as missing.
    check.Expect(root.GetComponentInChildren<BuildingComponent>() != nullptr, *data,
                 "`template` has no active BuildingComponent");
    check.Expect(root.GetComponent<frame::ViewElement>() != nullptr, *data,
                 "the root of `template` has no ViewElement, so it would outlast its level");
    CheckCounters(check, root);
  }
}

}  // namespace

void RegisterBuildingTypes(engine::TypeRegistry& types) {
  types.AddAll<BuildingComponent, BuildingSpawner, ResourceRequirementList, InvertEnablePunchScaleTag,
               BuildingCollectedResourceCounterComponent, CompleteBuildingStageButton>();
  types.AddRule(CheckBuildings);
}

}  // namespace game
