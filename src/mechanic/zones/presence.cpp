/*
 * Finds who has entered or left a zone and keeps the zone's list of interactors in step.
 * ZoneInteraction compares positions with areas and raises signals; StartInteraction turns start
 * signals into list entries, and EndInteraction takes out those who left or were refused.
 * SelfInteractionStarter lists a source in itself, whatever its position. The list, the timers,
 * ZoneTimersAreRunningTag and OccupiedForTaking have to change together, so removal goes through
 * RemoveInteractor. Except for EndInteraction, the systems do nothing unless there is a
 * GamePlayState.
 */
#include "mechanic/zones/presence.h"

#include "mechanic/resources/inventory.h"
#include "mechanic/transfer/sources.h"

namespace mechanic {
namespace {

// With a radius of 2 one enters at a distance of up to 2 and leaves beyond 2.2.
constexpr float kLeavingRadiusFactor = 1.1F;

// An occupied source is kept for its holder, though the player may always step in.
bool MayEnter(ecs::Entity zone, ecs::Entity interactor) {
  const auto* occupied = zone.Find<OccupiedForTaking>();
  if (occupied == nullptr || !zone.Has<ResourceSource>()) return true;
  return occupied->InteractorEntity == interactor || interactor.Has<PlayerInteractorTag>();
}

bool CanTakeFromSource(ecs::Entity zone, ecs::Entity interactor) {
  const auto* source = zone.Find<ResourceSource>();
  const InventoryComponent* inventory = FindInventory(interactor);
  return source != nullptr && inventory != nullptr && interactor.Has<EmployeeZoneInteractorTag>() &&
         inventory->HasSpaceFor(source->SpawnedResourceTypeId, 1);
}

void RemoveInteractor(ecs::Entity zone, ecs::Entity interactor) {
  if (!interactor.IsAlive()) return;
  std::vector<ecs::Entity>& inside = zone.Get<CurrentlyInteractingList>().Interactors;
  std::erase(inside, interactor);
  zone.Get<InteractionTimers>().RemainingTimeUntilActivationPerInteractor.erase(interactor);
  if (inside.empty()) zone.Remove<ZoneTimersAreRunningTag>();
  // The claim ends with its holder alone, so the departure of another does not free the source.
  const auto* occupied = zone.Find<OccupiedForTaking>();
  if (occupied != nullptr && occupied->InteractorEntity == interactor) zone.Remove<OccupiedForTaking>();
}

}  // namespace

bool ZoneInteraction::Area::Contains(engine::Vec3 position) const {
  return Radius ? glm::distance(position, Center) <= *Radius : Box.Contains(position);
}

// A box needs no factor: one enters with the position inside it, but leaves once the whole
// collider is clear of it, and that gives the margin.
bool ZoneInteraction::Area::IsLeftBy(engine::Vec3 position, const engine::Collider& body) const {
  return Radius ? glm::distance(position, Center) > kLeavingRadiusFactor * *Radius
                : !Box.Intersects(body.WorldBounds());
}

void ZoneInteraction::MeasureAreas() {
  _areas.clear();
  for (auto [zone, kind, view, shape] : _zones) {
    const auto* sphere = shape.Collider.As<engine::SphereCollider>();
    _areas.push_back({zone, &zone.Get<CurrentlyInteractingList>(), view.Transform->Position(),
                      sphere != nullptr ? std::optional(PhysicsExtensions::GetScaledRadius(*sphere)) : std::nullopt,
                      shape.Collider->WorldBounds()});
  }
}

void ZoneInteraction::Run() {
  if (_gameplay.IsEmpty()) return;
  MeasureAreas();
  for (auto [interactor, speed, view, body] : _interactors) {
    const engine::Vec3 position = view.Transform->Position();
    for (const Area& area : _areas) {
      // Those on the list are tested for leaving and the others for entering, so one who stays
      // inside is not signalled as a newcomer again.
      if (area.Inside->Contains(interactor)) {
        if (area.IsLeftBy(position, *body.Collider)) area.Zone.Set(EndInteractionSignal{interactor});
      } else if (area.Contains(position) && MayEnter(area.Zone, interactor)) {
        area.Zone.Get<StartInteractionSignal>().Interactors.push_back(interactor);
      }
    }
  }
}

void StartInteraction::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [zone, kind, signal, inside] : _zones) {
    for (const ecs::Entity interactor : signal.Interactors) {
      if (!interactor.IsAlive()) continue;
      inside.Interactors.push_back(interactor);
      // The first to enter sets the zone's timers running; for those who follow the tag is already
      // there.
      if (inside.Interactors.size() == 1) zone.Get<ZoneTimersAreRunningTag>();
      if (kind.CanBeOccupied && CanTakeFromSource(zone, interactor)) zone.Set(OccupiedForTaking{interactor});
    }
  }
}

void SelfInteractionStarter::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [source, inside] : _sources) {
    // The source stays listed between passes. Without this check it would be added again and its
    // timer reset in each pass, so the countdown would not get anywhere.
    if (inside.Contains(source)) continue;
    inside.Interactors.push_back(source);
    if (auto* timers = source.Find<InteractionTimers>()) {
      timers->RemainingTimeUntilActivationPerInteractor[source] = timers->AutoResourceSpawnTimeWithoutUpgrades;
      source.Get<ZoneTimersAreRunningTag>();
    }
  }
}

void EndInteraction::Run() {
  for (auto [zone, kind, signal, inside, timers] : _left) RemoveInteractor(zone, signal.InteractorEntity);
  for (auto [zone, kind, signal, inside, timers] : _refused) {
    for (const ecs::Entity interactor : signal.BlockInteractors) RemoveInteractor(zone, interactor);
  }
}

}  // namespace mechanic
