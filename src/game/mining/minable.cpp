/*
 * Binds the authored settings of a minable to its entity and switches the looks that it wears as
 * its health falls. Each component copies its fields into plain data for the systems, except the
 * destruction stages, whose entity data refers back to the component because that keeps the
 * current stage. The stages go forward through `UpdateStage` and return to the start through
 * `EnableFirstStage`.
 */
#include "game/mining/minable.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "mechanic/resources/resources_config.h"

namespace game {

void NavMeshObstacleRef::SetEnabled(bool enabled) const {
  for (const auto& obstacle : Obstacles) obstacle->SetEnabled(enabled);
}

void MinableResourceComponent::Describe(engine::Fields& fields) {
  fields("resourceTypeIdToSpawn", resourceTypeIdToSpawn);
  fields("totalResourceUnitsCountToSpawn", totalResourceUnitsCountToSpawn);
}

void MinableResourceComponent::Validate(engine::ContentCheck& check) const {
  for (const auto* catalogue : check.Assets<mechanic::ResourcesConfig>()) {
    check.Expect(catalogue->HasResource(resourceTypeIdToSpawn), *this, "it yields a type that is not in the catalogue");
  }
}

// A new minable starts with its whole yield remaining, so the total is passed twice. The bare
// `Get` is there to add the tag.
void MinableResourceComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(MinableResource{resourceTypeIdToSpawn, totalResourceUnitsCountToSpawn, totalResourceUnitsCountToSpawn});
  entity.Get<ResetMinableResourcesTag>();
}

void HealthComponent::Describe(engine::Fields& fields) { fields("maxHealth", maxHealth); }

void HealthComponent::Validate(engine::ContentCheck& check) const {
  check.Expect(maxHealth > 0, *this, "`maxHealth` must be above 0");
}

void HealthComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(Health{maxHealth, maxHealth});
}

void NavMeshObstacleComponent::Describe(engine::Fields& fields) { fields("obstacles", obstacles); }

void NavMeshObstacleComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(NavMeshObstacleRef{obstacles});
}

void VisualComponent::Describe(engine::Fields& fields) { fields("visualTransform", visualTransform); }

void VisualComponent::Validate(engine::ContentCheck& check) const {
  // Stops here if the visual is not set, because the next check reads its scale.
  if (!check.ExpectSet(visualTransform, *this, "visualTransform")) return;
  check.Expect(visualTransform->LocalScale() == engine::kOne, *this,
               "the visual grows back to a scale of 1, so it must start with that");
}

void VisualComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(Visual{visualTransform});
}

void DestructionStage::Describe(engine::Fields& fields) {
  fields("stageVisuals", stageVisuals);
  fields("healthActivationThreshold", healthActivationThreshold);
}

void DestructionStagesComponent::Describe(engine::Fields& fields) { fields("stages", stages); }

void DestructionStagesComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(DestructionStages{this});
  EnableFirstStage();
}

// Indices out of range are ignored, which lets `ActivateStage` hide the current stage even when
// that is still -1.
void DestructionStagesComponent::ToggleVisual(int stageIdx, bool isActive) const {
  if (stageIdx < 0 || stageIdx >= StageCount()) return;
  for (const auto& visual : stages[stageIdx].stageVisuals) visual->SetActive(isActive);
}

// The old look goes off before the new one comes on, so an object listed in both stages ends up
// visible. An index past the last stage hides the current look and shows nothing in its place.
void DestructionStagesComponent::ActivateStage(int stageIdx) {
  ToggleVisual(_currentStage, false);
  if (stageIdx >= StageCount()) return;
  ToggleVisual(stageIdx, true);
  _currentStage = stageIdx;
}

// Switches off every stage first, since the scene may start with several of them visible.
void DestructionStagesComponent::EnableFirstStage() {
  for (int stage = 0; stage < StageCount(); ++stage) ToggleVisual(stage, false);
  ActivateStage(0);
}

// Searches from the deepest stage back, so one heavy hit can skip stages. With thresholds of 100,
// 60 and 30, a health of 50 leads from stage 0 to stage 1, and a health of 20 straight to stage 2.
// If no deeper stage is reached, nothing changes.
void DestructionStagesComponent::UpdateStage(int health) {
  for (int stage = StageCount() - 1; stage > _currentStage; --stage) {
    if (stages[stage].healthActivationThreshold < health) continue;
    ActivateStage(stage);
    return;
  }
}

}  // namespace game
