/*
 * Gives a spawned zone its entity data and keeps LockedTag in step with the zone's scene object.
 * The template looks up the intervals for its zone type in the config and copies them into the
 * zone's own timers, next to an empty list of interactors. LockInactiveZones then compares the tag
 * with the state of the object on each run, and adds or removes it where the two differ.
 */
#include "mechanic/zones/zone.h"

#include <algorithm>

#include "engine/content/check.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "mechanic/resources/storage_roles.h"

namespace mechanic {
namespace {

// Adds up the components of all the given types, so two of the same role count as two. A fold over
// + has no value for an empty pack, so at least one type must be given.
template <class... Roles>
size_t CountRoles(const engine::SceneObject& zone) {
  return (zone.GetComponents<Roles>().size() + ...);
}

}  // namespace

bool CurrentlyInteractingList::Contains(ecs::Entity interactor) const {
  // A linear search by entity. It does not test IsAlive, so a destroyed interactor that is still
  // listed is found too.
  return std::find(Interactors.begin(), Interactors.end(), interactor) != Interactors.end();
}

void InteractionParameters::Describe(engine::Fields& fields) {
  fields("interactiveZoneType", interactiveZoneType);
  fields("playerInteractionTime", playerInteractionTime);
  fields("carrierInteractionTime", carrierInteractionTime);
  fields("clientInteractionTime", clientInteractionTime);
  fields("autoResourceSpawnTime", autoResourceSpawnTime);
}

void InteractiveZonesConfig::Describe(engine::Fields& fields) {
  fields("interactionParameters", interactionParameters);
}

const InteractionParameters& InteractiveZonesConfig::GetInteractionParameters(int interactiveZoneType) const {
  const auto* entry =
      engine::FindBy(interactionParameters, &InteractionParameters::interactiveZoneType, interactiveZoneType);
  if (entry == nullptr) engine::Fail("{} has no entry for the zone type {}", Path(), interactiveZoneType);
  return *entry;
}

void InteractiveZoneTemplate::Describe(engine::Fields& fields) {
  ViewElement::Describe(fields);
  fields("interactiveZoneType", interactiveZoneType);
  fields("canBeOccupied", canBeOccupied);
  fields("interactiveZonesConfig", interactiveZonesConfig);
}

void InteractiveZoneTemplate::Validate(engine::ContentCheck& check) const {
  // A zone with no role at all passes; the limit concerns only those that have more than one.
  const size_t roles = CountRoles<ClientsCanPutTagComponent, ClientsCanTakeTagComponent, EmployeesCanPutTagComponent,
                                  EmployeesCanTakeTagComponent, PlayerCanPutTagComponent>(Owner());
  check.Expect(roles <= 1, *this, "a zone is either for putting or for taking, by one kind of interactor");
  if (!check.ExpectSet(interactiveZonesConfig, *this, "interactiveZonesConfig")) return;
  interactiveZonesConfig->GetInteractionParameters(interactiveZoneType);  // throws if there is none
}

void InteractiveZoneTemplate::OnSpawn(ecs::Entity entity, ecs::World& world) {
  ViewElement::OnSpawn(entity, world);
  const InteractionParameters& intervals = interactiveZonesConfig->GetInteractionParameters(interactiveZoneType);
  entity.Set(InteractiveZone{canBeOccupied, interactiveZoneType});
  entity.Set(CurrentlyInteractingList{});
  // The countdown map is left empty here, and InteractionTimerProcessing adds an entry when it
  // first meets an interactor. The intervals are copies, so a later change to the config does not
  // reach a zone that has already spawned.
  entity.Set(InteractionTimers{.PlayerTimeUntilActivationWithoutUpgrades = intervals.playerInteractionTime,
                               .CarrierTimeUntilActivationWithoutUpgrades = intervals.carrierInteractionTime,
                               .ClientTimeUntilActivationWithoutUpgrades = intervals.clientInteractionTime,
                               .AutoResourceSpawnTimeWithoutUpgrades = intervals.autoResourceSpawnTime});
}

void ProgressBar::Describe(engine::Fields& fields) { fields("progressBar", progressBar); }

void LockInactiveZones::Run() {
  for (auto [zone, view] : _open) {
    // Get is called for its effect of adding the tag; the result is not needed.
    if (!view.SceneObject->IsActive()) zone.Get<LockedTag>();
  }
  // A zone locked by the loop above would not be unlocked here in the same run, since its object
  // is still inactive.
  for (auto [zone, view] : _locked) {
    if (view.SceneObject->IsActive()) zone.Remove<LockedTag>();
  }
}

}  // namespace mechanic
