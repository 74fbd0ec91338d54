// What is seen of a production cycle: the unit's ride through the machine, the moving parts and the puff of the swap.
#pragma once

#include "game/transform/cycle.h"

namespace game {

// Enters every leg that the cycle has reached, so that the previous target is right even after a long frame.
class UpdateResourceMovementTarget final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<TransformInProgress> _cycles{this};
};

class TransformedResourceAnimationProcessing final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<TransformInProgress, TransformTimer> _running{this};
};

class ResourceTransformerAnimationsProcessing final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<ResourceTransformerAnimator, StartTransformSignal> _started{this};
  ecs::Filter<ResourceTransformerAnimator>::Without<TransformInProgress> _idle{this};
  ecs::Filter<ResourceTransformer, TransformInProgress, TransformTimer, ResourceTransformerAnimator> _running{this};
};

class ResourceTransformParticle final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<ResourceTransformer, TransformResourceSignal> _swapping{this};
};

}  // namespace game
