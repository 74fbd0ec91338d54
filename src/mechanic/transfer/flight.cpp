/*
 * Carries units from their start tag to their landing. The tag turns into a receiver and, unless
 * the unit goes without animation, a flight; a unit with a receiver and no flight counts as
 * landed. Landing signals the receiver, then leaves the unit to a garbage collector or snaps it
 * into place. Custody has booked the unit to its new holder beforehand, so landing adds nothing to
 * an inventory's counter.
 */
#include "mechanic/transfer/flight.h"

#include <utility>

#include "mechanic/resources/debug_printer.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/piles.h"
#include "mechanic/resources/snapping.h"
#include "mechanic/resources/stack.h"
#include "mechanic/resources/storage_roles.h"
#include "mechanic/transfer/custody.h"
#include "mechanic/zones/interactors.h"

namespace mechanic {
namespace {

using Printer = ArcadeIdleMechanicDebugPrinter;

// Tries the unit's pile cell, then the inventory's owner, then the target's own view, and gives
// null if there is none. Units that custody doesn't stack, such as money for the player, skip the
// cell because none was set aside for them.
engine::Ref<engine::SceneObject> DestinationOn(ecs::Entity target, const ResourceUnit& unit) {
  if (!DoNotPutInInventory(target, unit)) {
    if (const engine::Ref<engine::SceneObject> cell = FindCell(target, unit)) return cell;
  }
  if (const InventoryComponent* inventory = FindInventory(target)) return inventory->Owner();
  const auto* view = target.Find<frame::EngineView>();
  return view != nullptr ? view->Transform : nullptr;
}

}  // namespace

FlyingToDestination FlightFrom(const engine::SceneObject& unit, engine::Ref<engine::SceneObject> destination) {
  // The start is copied because the animation moves the object itself; each pass interpolates from
  // this fixed pose and not from the last one.
  return {0, destination, unit.Position(), engine::EulerAngles(unit.Rotation())};
}

void SendResourceToInventory::Run() {
  for (auto [entity, unit, view, booking] : _units) {
    const engine::Ref<engine::SceneObject> destination = DestinationOn(booking.TargetEntity, unit);
    entity.Set(ResourceTargetReceiver{booking.TargetEntity, destination});
    // Without a flight the unit already matches the filter of `CollectResource`, so it can land in
    // the same pass if that system runs later.
    if (!booking.SendWithoutAnimation) entity.Set(FlightFrom(*view.Transform, destination));
    // The tag is what selects the unit here; left on, it would restart the flight each pass.
    entity.Remove<StartResourceFlightToStorageTag>();
  }
}

void AnimateFlight::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [entity, flight, view] : _units) {
    // The destination is read anew each pass, so a unit follows a holder that walks on.
    if (const engine::SceneObject* destination = flight.Destination.Get()) {
      // A flight time of 0 would divide by zero, so such a unit is placed at its destination at
      // once.
      const float fraction =
          _config->resourceFlightTime > 0 ? flight.FlightTimeElapsed / _config->resourceFlightTime : 1;
      UpdateResourcePosition(*view.Transform, flight.StartPosition, destination->Position(), fraction,
                             _config->resourceFlightParabolaHeight);
      UpdateResourceRotation(*view.Transform, flight.StartEulerAngles, engine::EulerAngles(destination->Rotation()),
                             fraction);
    }
    // Time runs on even when the destination is gone, so such a unit stays where it is but still
    // finishes its flight.
    flight.FlightTimeElapsed += _time->DeltaTime;
  }
}

void AnimateFlight::UpdateResourcePosition(engine::SceneObject& unit, engine::Vec3 start, engine::Vec3 target,
                                           float fraction, float parabolaHeight) {
  const float t = engine::Clamp01(fraction);
  const engine::Vec3 control = (start + target) * 0.5F + engine::kUp * parabolaHeight;
  // The curve passes below its control point: between two points at height 0 with a
  // `parabolaHeight` of 2, the middle of the flight is at height 1.
  unit.SetPosition(engine::Lerp(engine::Lerp(start, control, t), engine::Lerp(control, target, t), t));
}

void AnimateFlight::UpdateResourceRotation(engine::SceneObject& unit, engine::Vec3 startEulerAngles,
                                           engine::Vec3 targetEulerAngles, float fraction) {
  // From 350 to 10 degrees the halfway angle is 180, so the unit turns back by 340 degrees and not
  // on by 20.
  unit.SetRotation(engine::Euler(engine::Lerp(startEulerAngles, targetEulerAngles, engine::Clamp01(fraction))));
}

void FinishFlight::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [entity, flight, view] : _units) {
    // Removing the flight is what lets the unit land. The comparison is strict, so with a flight
    // time of 0 the unit still needs one pass that adds some time.
    if (flight.FlightTimeElapsed > _config->resourceFlightTime) entity.Remove<FlyingToDestination>();
  }
}

void CollectResource::Run() {
  for (auto [entity, unit, heading] : _landed) {
    const ecs::Entity receiver = heading.ReceiverEntity;
    if (!receiver.IsAlive()) continue;
    // Sent first, while the unit's values can still be read: both ways below can end the unit.
    receiver.Get<FinishedResourceCollectionSignal>().Append(unit.ResourceTypeId, unit.ResourceAmount);
    if (receiver.Has<GarbageCollectorTag>()) {
      ReleaseUnit(entity);  // its giver had it until now
      // The signal names one unit. The one that it replaces ends here, or it would land and be counted again.
      std::exchange(receiver.Get<DestroyGarbageSignal>().GarbageEntity, entity).Destroy();
      continue;
    }
    entity.Set(SnapSignal{heading.Destination});
    // Takes the unit out of this filter, so it lands once. The snap above reads its destination
    // from this component and so has to come before.
    entity.Remove<ResourceTargetReceiver>();
    if (receiver.Has<ResourceInventory>()) Receive(receiver, entity);
  }
}

void CollectResource::Receive(ecs::Entity holder, ecs::Entity unitEntity) const {
  const ResourceUnit& unit = unitEntity.Get<ResourceUnit>();
  const InventoryComponent& inventory = InventoryOf(holder);
  Printer::PrintReceivedResource(unit.ResourceTypeId, unit.ResourceAmount, inventory, *_config);
  if (unit.IsMoney && holder.Has<PlayerInteractorTag>()) {
    // Completes the `Expect` made when the unit was booked; this money never entered the player's
    // inventory counter.
    _wallets->Player().Receive(unit.ResourceAmount);
    Printer::PrintPlayerMoneyAmount(*_wallets);
  } else {
    Printer::PrintInventory(inventory, *_config, holder);
  }

  const IResourceStorage* stack = FindStack(holder);
  // A unit that found no room on the stack was still counted when it was booked. It is destroyed
  // directly and not through `DestroyUnit`, which would take its amount out of the counter again.
  if (stack == nullptr || !stack->HasResourceGuid(unit.ResourceGUID)) unitEntity.Destroy();
}

void DestroyGarbage::Run() {
  for (auto [collector, signal] : _collectors) signal.GarbageEntity.Destroy();
}

void SetFlightDestinationProcessing::Run() {
  for (auto [entity, signal] : _units) {
    // Replaces any flight under way and starts at time 0. `CollectResource` passes over units that
    // carry the signal, so none lands before its new flight is set.
    entity.Set(FlyingToDestination{0, signal.Destination, signal.StartPosition, signal.StartEulerAngles});
  }
}

}  // namespace mechanic
