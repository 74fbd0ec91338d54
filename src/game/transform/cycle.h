// A transformer's production cycle: it takes a unit, swaps it for the product on the way, and delivers that.
// Outside play a running cycle stands still.
#pragma once

#include <optional>
#include <vector>

#include "frame/game_factory.h"
#include "frame/time_service.h"
#include "game/transform/transformer.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/stack.h"
#include "shell/states/game_state.h"

namespace game {

// On the transformer, from the start of a cycle to its delivery.
struct TransformInProgress {
  static constexpr int kNoPart = -1;

  ecs::Entity InputStorageEntity;
  ecs::Entity OutputStorageEntity;
  int InputResourceTypeId = 0;
  int OutputResourceTypeId = 0;
  ecs::Entity ResourceEntity;  // the unit in the machine: first the one that was taken, then the product
  float ResourceTransformAtAnimationPercentage = 0;
  bool ResourceIsTransformed = false;
  std::vector<TransformAnimationPart> TransformerAnimations;
  engine::Ref<engine::SceneObject> CurrentResourceAnimationTarget;
  engine::Ref<engine::SceneObject> PreviousResourceAnimationTarget;
  int CurrentAnimationPart = kNoPart;
  std::optional<engine::Vec3> StartPosition;  // where the unit lay when it was taken
  engine::Quat StartRotation = engine::kIdentity;
  std::vector<SpecialAnimation>* SpecialAnimations = nullptr;  // the transformer's own, not a copy
};

// Seconds. It goes when the time is up, one pass before the delivery.
struct TransformTimer {
  float FullTransformationDuration = 0;
  float ElapsedTransformationTime = 0;
};

struct StartTransformSignal {};
struct TransformResourceSignal {};  // the swap is due
struct EndTransformSignal {};

// From 0 to 1, and 1 once the timer has gone. A cycle that takes no time is at 0 until then.
float CycleProgress(ecs::Entity transformer);

class TrackSendingResourceToTransformer final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  std::optional<TransformInProgress> PlanCycle(ResourceTransformer& transformer) const;
  ecs::Entity OutputWithRoom(const TransformerPipelines& pipeline) const;

  ecs::Filter<ResourceTransformer>::Without<TransformInProgress> _idle{this};
  ecs::Filter<TransformerInputTag, mechanic::ResourceInventory, mechanic::ResourceStorage> _inputs{this};
  ecs::Filter<TransformerOutputTag, mechanic::ResourceInventory> _outputs{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

// A cycle that finds no unit to take ends here, with no product.
class SendResourceToTransformer final : public ecs::RunSystem {
 public:
  explicit SendResourceToTransformer(engine::Ref<mechanic::ResourcesConfig> config) : _config(config) {}

  void Run() override;

 private:
  ecs::Entity TakeUnit(ecs::Entity input, int resourceTypeId) const;

  engine::Ref<mechanic::ResourcesConfig> _config;
  ecs::Filter<TransformInProgress, StartTransformSignal> _started{this};
};

class ResourceTransformTracker final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<TransformInProgress> _cycles{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

class ResourceTransform final : public ecs::RunSystem {
 public:
  explicit ResourceTransform(engine::Ref<mechanic::ResourcesConfig> config) : _config(config) {}

  void Run() override;

 private:
  engine::Ref<mechanic::ResourcesConfig> _config;
  ecs::Filter<TransformInProgress, TransformResourceSignal> _due{this};
  ecs::Service<frame::IGameFactory> _factory{this};
};

class FinishTransformedResourceOutputTracker final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<TransformInProgress>::Without<TransformTimer> _ending{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

class ResourceTransformationTimerProcessing final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<TransformTimer> _timers{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
  ecs::Service<frame::TimeService> _time{this};
};

class FinishTransformedResourceOutput final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<TransformInProgress, EndTransformSignal> _ended{this};
};

}  // namespace game
