/*
 * Turns the state of a cycle into movement, animation and particles. UpdateResourceMovementTarget
 * chooses the current leg and its target and stores them in TransformInProgress, and
 * TransformedResourceAnimationProcessing then places the unit between the two ends of that leg, so
 * the first should run before the second. Both measure time by CycleProgress, which stands still
 * outside play, and the unit with it. The last target stored here is also the one that the
 * delivery snaps the product to.
 */
#include "game/transform/cycle_view.h"

#include <iterator>

#include "frame/particles.h"
#include "mechanic/resources/piles.h"
#include "mechanic/transfer/flight.h"

namespace game {
namespace {

constexpr float kPercent = 100;

// A point stands for itself, and a storage for the unit's cell on its piles once there is one.
engine::Ref<engine::SceneObject> ResolveTarget(engine::SceneObject& point, ecs::Entity unitEntity) {
  const auto* binding = point.GetComponent<frame::EntityRef>();
  const auto* unit = unitEntity.Find<mechanic::ResourceUnit>();
  if (binding == nullptr || unit == nullptr) return point;
  const engine::Ref<engine::SceneObject> cell = mechanic::FindCell(binding->Entity, *unit);
  return cell ? cell : point;
}

// Makes a part the current leg, or refreshes its target if it is current already. A part without a
// target is passed over, so the unit keeps the leg it had, and parts behind the current one are
// ignored.
void AimAlong(TransformInProgress& cycle, int part) {
  const engine::Ref<engine::SceneObject> point = cycle.TransformerAnimations[part].resourceMovementTarget;
  if (!point || part < cycle.CurrentAnimationPart) return;
  // Must come before the new target is stored, because the old one is where the new leg starts.
  if (part > cycle.CurrentAnimationPart) cycle.PreviousResourceAnimationTarget = cycle.CurrentResourceAnimationTarget;
  cycle.CurrentAnimationPart = part;

  // In every pass, since a pile sinks when somebody takes from it.
  cycle.CurrentResourceAnimationTarget = ResolveTarget(*point, cycle.ResourceEntity);
}

// How much of the current leg is done. With shares 0.25, 0.5 and 0.25, a cycle at 0.5 is in part
// 1, and (0.5 - 0.25) / 0.5 gives 0.5. A leg with no share counts as finished, which also avoids
// dividing by zero. The current part must not be kNoPart, as it is used as an index.
float LegProgress(const TransformInProgress& cycle, float cycleProgress) {
  float start = 0;
  for (int part = 0; part < cycle.CurrentAnimationPart; ++part) {
    start += cycle.TransformerAnimations[part].transformDurationPercentage;
  }
  const float share = cycle.TransformerAnimations[cycle.CurrentAnimationPart].transformDurationPercentage;
  return share > 0 ? (cycleProgress - start) / share : 1;
}

void MoveUnit(const TransformInProgress& cycle, float cycleProgress) {
  // The first leg starts from the stored pose, and so does a later one if no earlier part had a
  // target. Both ends are read anew in each pass, so a target that moves is followed.
  const engine::SceneObject* from =
      cycle.CurrentAnimationPart > 0 ? cycle.PreviousResourceAnimationTarget.Get() : nullptr;
  if (from == nullptr && !cycle.StartPosition) return;
  const engine::Vec3 startPosition = from != nullptr ? from->Position() : *cycle.StartPosition;
  const engine::Quat startRotation = from != nullptr ? from->Rotation() : cycle.StartRotation;

  engine::SceneObject& unit = frame::ObjectOf(cycle.ResourceEntity);
  const engine::SceneObject& to = *cycle.CurrentResourceAnimationTarget;
  const float fraction = LegProgress(cycle, cycleProgress);
  const float height = cycle.TransformerAnimations[cycle.CurrentAnimationPart].animationCurveHeight;
  mechanic::AnimateFlight::UpdateResourcePosition(unit, startPosition, to.Position(), fraction, height);
  mechanic::AnimateFlight::UpdateResourceRotation(unit, engine::EulerAngles(startRotation),
                                                  engine::EulerAngles(to.Rotation()), fraction);
}

// The upgrade value is a percentage on top of normal speed: 50 gives 1.5. A negative upgrade type
// means that the machine has no speed upgrade, and gives 1.
float ProcessingSpeed(const ResourceTransformer& transformer) {
  const int upgrade = transformer.TransformerSpeedUpgradeType;
  return upgrade < 0 ? 1 : 1 + static_cast<float>(mechanic::UpgradesData::GetUpgradeValue(upgrade)) / kPercent;
}

}  // namespace

void UpdateResourceMovementTarget::Run() {
  for (auto [transformer, cycle] : _cycles) {
    if (!cycle.ResourceEntity.IsAlive()) continue;
    const float progress = CycleProgress(transformer);
    float legEnd = 0;
    for (int part = 0; part < std::ssize(cycle.TransformerAnimations); ++part) {
      AimAlong(cycle, part);
      legEnd += cycle.TransformerAnimations[part].transformDurationPercentage;
      // With shares 0.2, 0.3 and 0.5 the legs end at 0.2, 0.5 and 1, so a progress of 0.6 enters
      // parts 0, 1 and 2 in turn. A progress of exactly 0.5 stays in part 1.
      if (progress < legEnd + engine::kEpsilon) break;
    }
  }
}

void TransformedResourceAnimationProcessing::Run() {
  for (auto [transformer, cycle, timer] : _running) {
    // There is no leg before the first target is chosen, nor just after the swap has reset the
    // part, and MoveUnit would then index with -1.
    const bool hasLeg = cycle.CurrentResourceAnimationTarget && cycle.CurrentAnimationPart >= 0;
    if (hasLeg && cycle.ResourceEntity.IsAlive()) MoveUnit(cycle, CycleProgress(transformer));
  }
}

void ResourceTransformerAnimationsProcessing::Run() {
  for (auto [entity, view] : _started) view.Animator->TurnOn();
  // Applies in every pass to each machine without a cycle, so one that was broken off is switched
  // off too.
  for (auto [entity, view] : _idle) view.Animator->TurnOff();
  for (auto [entity, transformer, cycle, timer, view] : _running) {
    for (SpecialAnimation& special : transformer.SpecialAnimations) {
      // Fires once in a cycle, in the first pass beyond the mark. The comparison is strict, so a
      // mark of 0 waits until the cycle has moved on.
      if (special.IsTriggered || CycleProgress(entity) <= special.triggerAnimationAtTransformPercentage) continue;
      view.Animator->TriggerAnimation(special.animationTriggerName);
      special.IsTriggered = true;
    }
    view.Animator->SetSpeed(ProcessingSpeed(transformer));
  }
}

// Goes by the same signal as the swap, so it has to run before that signal is cleared. A machine
// without a particle type or a place for it shows nothing.
void ResourceTransformParticle::Run() {
  for (auto [entity, transformer] : _swapping) {
    if (transformer.ParticleTypeToSpawn == frame::ParticleType::None || !transformer.ParticleSpawnTransform) continue;
    frame::ShowParticleAt(GetWorld(), transformer.ParticleTypeToSpawn, *transformer.ParticleSpawnTransform);
  }
}

}  // namespace game
