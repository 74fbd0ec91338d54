// A transformer is a machine that turns units into products, one at a time. The machine, its input storage and its
// output storages are separate entities, joined only by inventory ids.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/content/enum.h"
#include "frame/static_data.h"
#include "frame/view.h"
#include "mechanic/resources/resources_config.h"
#include "mechanic/upgrades/upgrades_data.h"

namespace game {

enum class ResourceTransformerType { WoodCutter = 0, CementMixer = 1, Furnace = 2 };
ENGINE_DESCRIBE_ENUM(ResourceTransformerType, WoodCutter, CementMixer, Furnace)

// One leg of a unit's way through the machine.
struct TransformAnimationPart {
  float transformDurationPercentage = 0;  // its share of the cycle, 0 to 1
  float animationCurveHeight = 0;
  engine::Ref<engine::SceneObject> resourceMovementTarget;  // a storage stands for the unit's cell on its piles

  void Describe(engine::Fields& fields);
};

// One thing that the machine can make.
struct TransformerPipelines {
  int inputResourceTypeId = 0;
  int outputResourceTypeId = 0;
  std::string outputInventoryId;
  std::vector<TransformAnimationPart> transformAnimations;
  float resourceTransformAtAnimationPercentage = 0;  // how far into the cycle the unit becomes the product, 0 to 1

  void Describe(engine::Fields& fields);
  bool AnimationDurationPercentagesSumIsOne() const;
};

// An animator trigger that is fired once in each cycle.
struct SpecialAnimation {
  std::string animationTriggerName;
  float triggerAnimationAtTransformPercentage = 0;
  bool IsTriggered = false;

  void Describe(engine::Fields& fields);
};

struct ResourceTransformer {
  std::vector<TransformerPipelines> Pipelines;  // the first that can run is chosen
  float BaseTransformationDuration = 0;         // seconds
  int TransformerSpeedUpgradeType = mechanic::kNoUpgrade;
  std::string InputInventoryId;
  std::vector<SpecialAnimation> SpecialAnimations;
  frame::ParticleType ParticleTypeToSpawn = frame::ParticleType::None;
  engine::Ref<engine::SceneObject> ParticleSpawnTransform;
  game::ResourceTransformerType ResourceTransformerType = game::ResourceTransformerType::WoodCutter;
  float DistanceToPlayerToShowUpgradeNotification = 0;
};

class ResourceTransformerComponent final : public frame::ViewComponent {
 public:
  std::vector<TransformerPipelines> pipelines;
  std::string inputInventoryId;
  engine::Ref<mechanic::ResourcesConfig> resourcesConfig;
  engine::Ref<mechanic::UpgradesConfig> upgradesConfig;
  int transformerSpeedUpgradeType = mechanic::kNoUpgrade;
  std::vector<SpecialAnimation> specialAnimations;
  frame::ParticleType particleTypeToSpawn = frame::ParticleType::None;
  engine::Ref<engine::SceneObject> particleSpawnTransform;
  ResourceTransformerType resourceTransformerType = ResourceTransformerType::WoodCutter;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

class ResourceTransformerAnimatorComponent final : public frame::ViewComponent {
 public:
  static constexpr std::string_view IsActiveName = "IsActive";

  // The parameters as the animator knows them, which is by their names.
  static constexpr std::string_view IsActiveHash = IsActiveName;
  static constexpr std::string_view ProcessingSpeedHash = "ProcessingSpeed";

  engine::Ref<engine::Animator> animator;  // the animator of its own object if not set

  void Describe(engine::Fields& fields) override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  void TurnOn() const { animator->SetBool(IsActiveHash, true); }
  void TurnOff() const { animator->SetBool(IsActiveHash, false); }
  void SetSpeed(float processingSpeed) const { animator->SetFloat(ProcessingSpeedHash, processingSpeed); }
  void TriggerAnimation(std::string_view name) const { animator->SetTrigger(name); }
};

struct ResourceTransformerAnimator {
  engine::Ref<ResourceTransformerAnimatorComponent> Animator;
};

struct TransformerInputTag {};
struct TransformerOutputTag {};

class TransformerInputTagComponent final : public frame::TagComponent<TransformerInputTag> {};
class TransformerOutputTagComponent final : public frame::TagComponent<TransformerOutputTag> {};

}  // namespace game
