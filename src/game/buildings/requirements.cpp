/*
 * Decides when a part of a building is visible, by comparing landed with required amounts. The
 * building changes the amounts and then calls UpdateView, which switches the part's object and, if
 * asked, animates its appearance. Validate enforces what the lookup by type relies on.
 */
#include "game/buildings/requirements.h"

#include <algorithm>
#include <set>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace game {
namespace {

constexpr float kAppearPunch = -0.25F;
constexpr float kAppearDuration = 0.4F;  // seconds

void PunchIn(engine::SceneObject& part) {
  // The plain punch is -0.25 on each axis; the tag turns it into +0.25.
  const float sign = part.GetComponent<InvertEnablePunchScaleTag>() != nullptr ? -1.0F : 1.0F;
  // Ends a running tween first, so that the punch starts from the part's full scale and returns to
  // it.
  engine::CompleteTweens(part);
  engine::TweenPunchScale(part, engine::Vec3(kAppearPunch * sign), kAppearDuration, 0, 0);
}

}  // namespace

void ResourceRequirement::Describe(engine::Fields& fields) {
  fields("resourceTypeId", resourceTypeId);
  fields("requiredAmount", requiredAmount);
  fields("startCollectionAmount", startCollectionAmount);
  fields("finishedCollectionAmount", finishedCollectionAmount);
}

void ResourceRequirementList::Describe(engine::Fields& fields) {
  fields("resourceRequirements", resourceRequirements);
  fields("stageNumber", stageNumber);
  fields("activatedObject", activatedObject);
}

void ResourceRequirementList::Validate(engine::ContentCheck& check) const {
  check.Expect(stageNumber >= 1, *this, "`stageNumber` counts from 1");
  std::set<int> types;
  for (const ResourceRequirement& requirement : resourceRequirements) {
    // The lookup returns the first match, so a second entry of the same type would never have a
    // landing booked on it.
    check.Expect(types.insert(requirement.resourceTypeId).second, *this,
                 fmt::format("the resource type {} is named twice", requirement.resourceTypeId));
    // A requirement of 0 would be met before anything had landed.
    check.Expect(requirement.requiredAmount > 0, *this, "`requiredAmount` must be above 0");
  }
}

// Returns the entry itself and not a copy, so that what the caller books on it is kept.
ResourceRequirement& ResourceRequirementList::GetResourceRequirement(int resourceTypeId) {
  for (ResourceRequirement& requirement : resourceRequirements) {
    if (requirement.resourceTypeId == resourceTypeId) return requirement;
  }
  engine::Fail("{} needs nothing of the resource type {}", Path(), resourceTypeId);
}

void ResourceRequirementList::UpdateView(bool isAnimated) {
  engine::SceneObject& part = activatedObject ? *activatedObject : Owner();
  const bool isDone = IsDone();
  // A part already in the right state is left alone, so the punch plays when it appears and not at
  // every later update.
  if (part.IsActiveSelf() == isDone) return;
  part.SetActive(isDone);
  if (isDone && isAnimated) PunchIn(part);
}

bool ResourceRequirementList::IsDone() const {
  // Each requirement must be met by itself, unlike in the stage's sum: with 6 of 5 and 2 of 3
  // landed the part stays hidden. A part with no requirements is done from the start.
  return std::all_of(resourceRequirements.begin(), resourceRequirements.end(), [](const ResourceRequirement& needed) {
    return needed.finishedCollectionAmount >= needed.requiredAmount;
  });
}

void BuildingStages::Describe(engine::Fields& fields) { fields("requiredMaterialsLists", requiredMaterialsLists); }

}  // namespace game
