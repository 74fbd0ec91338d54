/*
 * Takes carriers through hire, work, the way home and rest. A hire sets the activity timer and
 * lifts the resting tag; when the time is up, a signal brings the tag back, and the tag selects
 * the carriers to send home. Carriers and spawners are matched by kind, not by which spawner made
 * which carrier.
 */
#include "npc/carriers/rest.h"

#include "npc/carriers/walking.h"
#include "npc/movement_target.h"

namespace npc {

void EndCarrierRest::Run() {
  for (auto [request, signal] : _signals) {
    for (auto [carrier, kind] : _carriers) {
      if (kind.Type == signal.CarrierType) Hire(carrier, kind.Type);
    }
  }
}

void EndCarrierRest::Hire(ecs::Entity carrier, frame::CarrierType kind) const {
  // Replaces whatever time was left, so hiring twice doesn't add up.
  carrier.Set(CarrierActivityTimer{static_cast<float>(_config->carrierHireDurationInSeconds.Get(kind))});
  carrier.Remove<mechanic::IsRestingTag>();
  // Old tasks go, so that the schedulers choose afresh; the load stays with the carrier.
  EndTask<CarrierHasGatherTask>(carrier);
  EndTask<CarrierHasStoringTask>(carrier);
  if (const auto* navigation = carrier.Find<mechanic::Navigation>()) {
    // Undoes the zero that StartCarrierRest set. Without this a hired carrier would go on walking
    // right up to its targets.
    navigation->Agent->stoppingDistance = navigation->StoppingDistance;
  }
}

void MoveCarrierToRestPlace::Run() {
  if (_gameplay.IsEmpty()) return;
  for (const ecs::Entity carrier : _carriers.Entities()) {
    for (auto [place, spawner] : _spawners) {
      if (IsOfKind(carrier, spawner.Spawner->carrierType)) SendHome(carrier, place);
    }
  }
}

// A gatherer with a load delivers first, and a carrier that is already storing is left to finish.
// The others go home, among them a gatherer with nothing in hand, which keeps its task until the
// next hire.
void MoveCarrierToRestPlace::SendHome(ecs::Entity carrier, ecs::Entity restPlace) {
  const auto* gathering = carrier.Find<CarrierHasGatherTask>();
  if (gathering != nullptr && !mechanic::InventoryOf(carrier).IsEmpty()) {
    // The type has to be read before EndTask, since the pointer leads into the component that ends
    // there.
    carrier.Set(CarrierHasStoringTask{gathering->ResourceTypeId});
    EndTask<CarrierHasGatherTask>(carrier);
  } else if (!carrier.Has<CarrierHasStoringTask>()) {
    carrier.Set(SetMovementTargetSignal{restPlace});
  }
}

void CarrierProximityToRestPlace::Run() {
  for (auto [carrier, kind, view] : _carriers) {
    for (auto [place, spawner, placeView] : _spawners) {
      if (spawner.Spawner->carrierType != kind.Type) continue;
      const float distance = glm::distance(view.Transform->Position(), placeView.Transform->Position());
      if (distance < CarrierSpawnerComponent::kRestPlaceRadius) {
        carrier.Get<AtRestPlaceTag>();
      } else {
        carrier.Remove<AtRestPlaceTag>();
      }
    }
  }
}

void CarrierRestTimerTracker::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [carrier, kind] : _carriers) {
    auto* timer = carrier.Find<CarrierActivityTimer>();
    // Only a timer that is still running holds the carrier back; a missing one falls through to
    // the rest signal.
    if (timer != nullptr && !frame::CountDown(timer->RemainingTime, _time->DeltaTime)) continue;
    carrier.Remove<CarrierActivityTimer>();
    carrier.Set(StartRestSignal{kind.Type});
  }
}

void RotateCarrierAtRestPlace::Run() {
  for (auto [carrier, kind, navigation] : _carriers) {
    if (!MoveCarrierToTarget::CanRotate(*navigation.Agent)) continue;
    for (auto [place, spawner, view] : _spawners) {
      if (spawner.Spawner->carrierType != kind.Type) continue;
      // The carrier turns to look the way its place looks, not towards the place.
      MoveCarrierToTarget::RotateToTargetLook(*navigation.Agent, view.Transform->Forward(), *_time);
    }
  }
}

void StartCarrierRest::Run() {
  for (const ecs::Entity carrier : _carriers.Entities()) {
    // The tag takes the carrier out of the timer's filter and the gather scheduler's, and lets
    // MoveCarrierToRestPlace act on it.
    carrier.Get<mechanic::IsRestingTag>();
    // So that it walks right on to its rest place.
    if (const auto* navigation = carrier.Find<mechanic::Navigation>()) navigation->Agent->stoppingDistance = 0;
  }
}

}  // namespace npc
