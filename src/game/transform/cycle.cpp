/*
 * Runs production as a chain of small systems that talk through components on the transformer. An
 * idle machine with stock and room gets TransformInProgress and a TransformTimer, then a unit is
 * withdrawn, swapped for the product at a set share of the time, and stacked in the output once
 * the timer has gone. Trackers only raise signals, and the systems that do the work pick those up,
 * so each worker has to run after its tracker while the signal still stands. The trackers, the
 * planner and the clock wait for play, while the workers do not check for it.
 */
#include "game/transform/cycle.h"

#include "mechanic/resources/piles.h"
#include "mechanic/resources/snapping.h"
#include "mechanic/transfer/custody.h"

namespace game {
namespace {

// Breaks a cycle off. With TransformInProgress gone the machine matches the idle filter again and
// can plan a new cycle.
void EndCycle(ecs::Entity transformer) {
  transformer.Remove<TransformTimer>();
  transformer.Remove<TransformInProgress>();
}

}  // namespace

// Elapsed over full time: 1.5 s of 6 s gives 0.25. A machine with no cycle at all has no timer
// either and also reads 1, so callers must know that a cycle is running.
float CycleProgress(ecs::Entity transformer) {
  const auto* timer = transformer.Find<TransformTimer>();
  if (timer == nullptr) return 1;
  if (timer->FullTransformationDuration <= 0) return 0;
  return engine::Clamp01(timer->ElapsedTransformationTime / timer->FullTransformationDuration);
}

void TrackSendingResourceToTransformer::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [entity, transformer] : _idle) {
    std::optional<TransformInProgress> cycle = PlanCycle(transformer);
    if (!cycle) continue;
    entity.Set(std::move(*cycle));
    // The duration is worked out once, here, and nothing later in the cycle changes it.
    entity.Set(TransformTimer{mechanic::UpgradesData::GetUpgradedDuration(transformer.BaseTransformationDuration,
                                                                          transformer.TransformerSpeedUpgradeType)});
    entity.Get<StartTransformSignal>();
  }
}

// Takes the first pipeline, in list order, that has a unit in the input and room in its output.
// The order is thus a priority, but a full output does not block the machine: if the first
// pipeline's output is full, the second gets its chance. When none fits, nothing is withdrawn and
// the machine stays idle.
std::optional<TransformInProgress> TrackSendingResourceToTransformer::PlanCycle(
    ResourceTransformer& transformer) const {
  for (auto [input, inventory, stack] : _inputs) {
    if (inventory.InventoryComponent->InventoryId() != transformer.InputInventoryId) continue;
    for (const TransformerPipelines& pipeline : transformer.Pipelines) {
      if (stack.StorageComponent->ResourceAmountOfType(pipeline.inputResourceTypeId) < 1) continue;
      const ecs::Entity output = OutputWithRoom(pipeline);
      if (output.IsNull()) continue;
      return TransformInProgress{
          .InputStorageEntity = input,
          .OutputStorageEntity = output,
          .InputResourceTypeId = pipeline.inputResourceTypeId,
          .OutputResourceTypeId = pipeline.outputResourceTypeId,
          .ResourceTransformAtAnimationPercentage = pipeline.resourceTransformAtAnimationPercentage,
          .TransformerAnimations = pipeline.transformAnimations,
          .SpecialAnimations = &transformer.SpecialAnimations};
    }
  }
  return std::nullopt;
}

ecs::Entity TrackSendingResourceToTransformer::OutputWithRoom(const TransformerPipelines& pipeline) const {
  for (auto [output, holding] : _outputs) {
    const mechanic::InventoryComponent& inventory = *holding.InventoryComponent;
    if (inventory.InventoryId() != pipeline.outputInventoryId) continue;
    if (inventory.HasSpaceFor(pipeline.outputResourceTypeId, 1)) return output;
  }
  // A null entity means no room, and PlanCycle then tries the next pipeline.
  return {};
}

void SendResourceToTransformer::Run() {
  for (auto [transformer, cycle] : _started) {
    cycle.ResourceEntity = TakeUnit(cycle.InputStorageEntity, cycle.InputResourceTypeId);
    // The plan was made from the stack, but TakeUnit asks the inventory and the config, so it can
    // still come back with nothing.
    if (!cycle.ResourceEntity.IsAlive()) {
      EndCycle(transformer);
      continue;
    }
    const engine::SceneObject& unit = frame::ObjectOf(cycle.ResourceEntity);
    // Kept because the first leg has no earlier target to start from. MoveUnit blends from this
    // fixed pose in every pass, as the unit's own position changes while it rides.
    cycle.StartPosition = unit.Position();
    cycle.StartRotation = unit.Rotation();
  }
}

// The unit stays the input's, and counted there, until it is swapped for the product.
ecs::Entity SendResourceToTransformer::TakeUnit(ecs::Entity input, int resourceTypeId) const {
  mechanic::InventoryComponent* inventory = mechanic::FindInventory(input);
  if (inventory == nullptr || !inventory->Has(resourceTypeId, 1) || !_config->HasResource(resourceTypeId)) return {};
  return mechanic::WithdrawUnit(input, resourceTypeId);
}

void ResourceTransformTracker::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [transformer, cycle] : _cycles) {
    // Without this check the product would itself be swapped again in every later pass.
    if (cycle.ResourceIsTransformed) continue;
    // A share of 0.5 in a 4 s cycle falls due at about 2 s. The tolerance keeps rounding from
    // delaying a swap set at the very end.
    if (CycleProgress(transformer) + engine::kEpsilon >= cycle.ResourceTransformAtAnimationPercentage) {
      transformer.Get<TransformResourceSignal>();
    }
  }
}

void ResourceTransform::Run() {
  for (auto [transformer, cycle] : _due) {
    // A machine whose unit or output has gone starts afresh.
    if (!cycle.ResourceEntity.IsAlive() || !cycle.OutputStorageEntity.IsAlive()) {
      EndCycle(transformer);
      continue;
    }
    // The pose is read before the unit is destroyed, and the product appears in the same place so
    // that the ride goes on without a jump.
    const engine::Vec3 position = frame::PositionOf(cycle.ResourceEntity);
    const engine::Quat rotation = frame::ObjectOf(cycle.ResourceEntity).Rotation();
    mechanic::DestroyUnit(cycle.ResourceEntity);

    // From here on the product is the output's, with a cell to aim for, and joins its stack as it comes out.
    cycle.ResourceEntity = _factory->SpawnResourceUnit(cycle.OutputResourceTypeId, position, *_config, rotation);
    mechanic::PromiseUnit(cycle.ResourceEntity, cycle.OutputStorageEntity);
    cycle.ResourceIsTransformed = true;
    // UpdateResourceMovementTarget then enters the reached legs again from part 0 and resolves
    // each one for the product instead of the old unit.
    cycle.CurrentAnimationPart = TransformInProgress::kNoPart;  // the product has a cell to aim for
  }
}

// A cycle without a timer is one whose time is up, so the missing component is itself the end
// condition.
void FinishTransformedResourceOutputTracker::Run() {
  if (_gameplay.IsEmpty()) return;
  for (const ecs::Entity transformer : _ending.Entities()) transformer.Get<EndTransformSignal>();
}

void ResourceTransformationTimerProcessing::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [transformer, timer] : _timers) {
    timer.ElapsedTransformationTime += _time->DeltaTime;
    // With 1.9 s elapsed of 2 s, a frame of 0.2 s gives 2.1 and removes the timer. The tolerance
    // also lets a cycle of no duration end in its first pass, even if the frame took no time.
    if (timer.ElapsedTransformationTime + engine::kEpsilon > timer.FullTransformationDuration) {
      transformer.Remove<TransformTimer>();
    }
  }
}

void FinishTransformedResourceOutput::Run() {
  for (auto [transformer, cycle] : _ended) {
    const ecs::Entity output = cycle.OutputStorageEntity;
    const ecs::Entity product = cycle.ResourceEntity;
    if (!output.IsAlive() || !product.IsAlive()) {
      mechanic::DestroyUnit(product);
      EndCycle(transformer);
      continue;
    }

    const auto& unit = product.Get<mechanic::ResourceUnit>();
    output.Get<mechanic::FinishedResourceCollectionSignal>().Append(unit.ResourceTypeId, unit.ResourceAmount);
    mechanic::StackPromisedUnit(product, output);
    // The ride stops as soon as the timer goes, so the snap covers whatever distance is left to
    // the last target.
    product.Set(mechanic::SnapSignal{cycle.CurrentResourceAnimationTarget});

    // These flags live on the transformer and outlast the cycle. Left set, they would keep the
    // animations from firing in the next one.
    for (SpecialAnimation& special : *cycle.SpecialAnimations) special.IsTriggered = false;
    // Only this one needs removing, since the timer had to be gone for the end signal to be
    // raised.
    transformer.Remove<TransformInProgress>();
  }
}

}  // namespace game
