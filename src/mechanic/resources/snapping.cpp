/*
 * Settles a landed unit into its cell in two steps and punches the scale of the pile beneath it.
 * SnapResourceToDestination picks the destination and calls LateSnap, which reparents the unit at
 * once and enables the component. The next late update then zeroes the local transform, squashes
 * the pile and disables the component again. Unseat undoes the seating for a unit that leaves.
 */
#include "mechanic/resources/snapping.h"

#include <utility>

#include "engine/tween/tween.h"
#include "mechanic/resources/piles.h"

namespace mechanic {
namespace {

constexpr float kSquashSeconds = 0.4F;

}  // namespace

void SnapperComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(Snapper{*this});
}

void SnapperComponent::LateSnap(engine::SceneObject& destination) {
  Owner().SetParent(&destination);
  _destination = destination;
  _snapIsScheduled = true;
  SetEnabled(true);
}

void SnapperComponent::OnLateUpdate() {
  // The exchange clears the flag as it reads it, so one LateSnap leads to one Snap.
  if (std::exchange(_snapIsScheduled, false)) Snap();
  SetEnabled(false);  // a unit at rest costs nothing
}

void SnapperComponent::Snap() {
  // Unseat may have detached the unit after LateSnap. Without a parent, local zero would be the
  // world's origin, and the unit would jump there.
  if (Owner().Parent() == nullptr) return;
  Owner().SetLocalPosition(engine::kZero);
  Owner().SetLocalRotation(engine::kIdentity);
  Owner().SetLocalScale(engine::kOne);
  if (_destination) Squash();
  _destination = nullptr;
}

void SnapperComponent::Squash() const {
  const engine::SceneObject* parent = _destination->Parent();
  const auto* pile = parent != nullptr ? parent->GetComponent<ResourcePileTagComponent>() : nullptr;
  // A destination that isn't in a pile counts as a single unit. The test below keeps an empty pile
  // from dividing by zero.
  const auto units = static_cast<float>(pile != nullptr ? pile->ResourceCount : 1);
  if (units < 1) return;

  engine::SceneObject& target = pile != nullptr ? pile->Owner() : *_destination;
  // The y power is negative, so the strength rises towards 1 with the count: 1 unit gives (1 -
  // 0.2) / 1 = 0.8, and 4 units give 3.8 / 4 = 0.95.
  const float strength = (units + AnimationPunchScalePower.y) / units;
  engine::CompleteTweens(target);
  engine::TweenPunchScale(target, AnimationPunchScalePower * strength, kSquashSeconds, 0, 0);
}

void Unseat(ecs::Entity unitEntity) {
  unitEntity.Remove<SnapSignal>();  // it may have landed in this very pass, and would be drawn back
  engine::SceneObject& object = frame::ObjectOf(unitEntity);
  object.SetParent(nullptr);
  object.SetLocalScale(engine::kOne);
}

void SnapResourceToDestination::Run() {
  for (auto [entity, unit, snapper, signal] : _units) {
    // The pile may have sunk since the unit set off for it.
    const auto* owner = entity.Find<BelongsTo>();
    const engine::Ref<engine::SceneObject> cell = owner != nullptr ? FindCell(owner->Entity, unit) : nullptr;
    // The unit's current cell at its owner comes first; the signal's destination serves when there
    // is no owner or no cell. With neither, the unit stays where it is.
    const engine::Ref<engine::SceneObject> destination = cell ? cell : signal.Destination;
    if (destination) snapper.SnapperComponent->LateSnap(*destination);
  }
}

}  // namespace mechanic
