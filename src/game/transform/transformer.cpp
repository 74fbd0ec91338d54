/*
 * Brings a machine's settings from content onto its entity. The Describe methods tie each field to
 * its content name, Validate checks the pipelines against the storages they name, and EntityInit
 * copies the settings into a ResourceTransformer, which can then be read without the component.
 * The animator component works the other way round: its record on the entity holds a reference
 * back to the component, so calls such as TurnOn go through it.
 */
#include "game/transform/transformer.h"

#include <cmath>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/storage_roles.h"

namespace game {
namespace {

// Shares written as decimals seldom add up to exactly 1.
constexpr float kShareTolerance = 0.0001F;

// The null test comes first, so the inventory is asked about its skill only if the id led to one.
void ExpectAccepted(engine::ContentCheck& check, const engine::Component& about, const std::string& inventoryId,
                    int resourceTypeId) {
  const mechanic::InventoryComponent* inventory = mechanic::ExpectInventory(check, about, inventoryId);
  check.Expect(inventory == nullptr || inventory->HasSkillToGather(resourceTypeId), about,
               "`" + inventoryId + "` doesn't store resource " + std::to_string(resourceTypeId));
}

}  // namespace

void TransformAnimationPart::Describe(engine::Fields& fields) {
  fields("transformDurationPercentage", transformDurationPercentage);
  fields("animationCurveHeight", animationCurveHeight);
  fields("resourceMovementTarget", resourceMovementTarget);
}

void TransformerPipelines::Describe(engine::Fields& fields) {
  fields("inputResourceTypeId", inputResourceTypeId);
  fields("outputResourceTypeId", outputResourceTypeId);
  fields("outputInventoryId", outputInventoryId);
  fields("transformAnimations", transformAnimations);
  fields("resourceTransformAtAnimationPercentage", resourceTransformAtAnimationPercentage);
}

// Three shares of 0.33333 add up to 0.99999 and pass, while three of 0.33 add up to 0.99 and fail.
// An empty list adds up to 0, so a pipeline needs at least one part.
bool TransformerPipelines::AnimationDurationPercentagesSumIsOne() const {
  float sum = 0;
  for (const TransformAnimationPart& part : transformAnimations) sum += part.transformDurationPercentage;
  return std::abs(sum - 1) <= kShareTolerance;
}

// IsTriggered is left out because it is run-time state, not a setting; it starts as false.
void SpecialAnimation::Describe(engine::Fields& fields) {
  fields("animationTriggerName", animationTriggerName);
  fields("triggerAnimationAtTransformPercentage", triggerAnimationAtTransformPercentage);
}

void ResourceTransformerComponent::Describe(engine::Fields& fields) {
  fields("pipelines", pipelines);
  fields("inputInventoryId", inputInventoryId);
  fields("resourcesConfig", resourcesConfig);
  fields("upgradesConfig", upgradesConfig);
  fields("transformerSpeedUpgradeType", transformerSpeedUpgradeType);
  fields("specialAnimations", specialAnimations);
  fields("particleTypeToSpawn", particleTypeToSpawn);
  fields("particleSpawnTransform", particleSpawnTransform);
  fields("resourceTransformerType", resourceTransformerType);
}

void ResourceTransformerComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(resourcesConfig, *this, "resourcesConfig");
  check.ExpectSet(upgradesConfig, *this, "upgradesConfig");
  for (const TransformerPipelines& pipeline : pipelines) {
    check.Expect(pipeline.AnimationDurationPercentagesSumIsOne(), *this, "a pipeline's shares don't add up to 1");
    // Exactly 1 is allowed: the unit then becomes the product just as the cycle ends.
    check.Expect(pipeline.resourceTransformAtAnimationPercentage <= 1, *this, "a pipeline swaps after its end");
    // All pipelines draw on the one input storage, so it has to accept the input type of each of
    // them. Outputs are checked one by one, as each pipeline names its own storage.
    ExpectAccepted(check, *this, inputInventoryId, pipeline.inputResourceTypeId);
    ExpectAccepted(check, *this, pipeline.outputInventoryId, pipeline.outputResourceTypeId);
  }
}

// The lists are copied, so the entity has its own IsTriggered flags, and a later change to the
// component's fields doesn't reach it. Both configs are read here without a test, which is why
// Validate insists on them.
void ResourceTransformerComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(ResourceTransformer{
      .Pipelines = pipelines,
      .BaseTransformationDuration = resourcesConfig->basicResourceTransformDuration,
      .TransformerSpeedUpgradeType = transformerSpeedUpgradeType,
      .InputInventoryId = inputInventoryId,
      .SpecialAnimations = specialAnimations,
      .ParticleTypeToSpawn = particleTypeToSpawn,
      .ParticleSpawnTransform = particleSpawnTransform,
      .ResourceTransformerType = resourceTransformerType,
      .DistanceToPlayerToShowUpgradeNotification = upgradesConfig->distanceToPlayerToShowUpgradeNotification});
}

void ResourceTransformerAnimatorComponent::Describe(engine::Fields& fields) { fields("animator", animator); }

void ResourceTransformerAnimatorComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/,
                                                      bool /*parentOnScene*/) {
  // A reference set in content wins over the lookup. It has to be filled before the record is
  // handed out, since TurnOn, SetSpeed and the others use the animator without testing it.
  if (!animator) animator = Owner().RequireComponent<engine::Animator>();
  entity.Set(ResourceTransformerAnimator{*this});
}

}  // namespace game
