// An interactive zone: an area that knows who is standing in it, and is activated for each of them at an interval.
// What an activation does is up to the systems that read ActivateZoneSignal.
#pragma once

#include <map>
#include <vector>

#include "engine/content/asset.h"
#include "engine/ui/image.h"
#include "frame/view.h"

namespace mechanic {

struct InteractiveZone {
  bool CanBeOccupied = false;
  int InteractiveZoneType = 0;
};

// In order of entry. One that was destroyed inside stays listed, so readers test IsAlive.
struct CurrentlyInteractingList {
  std::vector<ecs::Entity> Interactors;

  bool Contains(ecs::Entity interactor) const;
};

// Seconds.
struct InteractionTimers {
  std::map<ecs::Entity, float> RemainingTimeUntilActivationPerInteractor;
  float PlayerTimeUntilActivationWithoutUpgrades = 0;
  float CarrierTimeUntilActivationWithoutUpgrades = 0;
  float ClientTimeUntilActivationWithoutUpgrades = 0;
  float AutoResourceSpawnTimeWithoutUpgrades = 0;
};

struct OccupiedForTaking {
  ecs::Entity InteractorEntity;
};

struct ZoneTimersAreRunningTag {};  // somebody is inside
struct CanBeLockedTag {};           // locked while its object is inactive
struct LockedTag {};
struct SelfInteractorTag {};  // a source that spawns by itself is its own interactor

struct StartInteractionSignal {
  std::vector<ecs::Entity> Interactors;
};

// Names one; others who left in the same pass follow in later passes.
struct EndInteractionSignal {
  ecs::Entity InteractorEntity;
};

struct ZoneConditionsNotMetSignal {
  std::vector<ecs::Entity> BlockInteractors;
};

struct ActivateZoneSignal {
  std::vector<ecs::Entity> ActivatedBy;
};

// The intervals of one kind of zone, in seconds.
struct InteractionParameters {
  int interactiveZoneType = 0;
  float playerInteractionTime = 0;
  float carrierInteractionTime = 0;
  float clientInteractionTime = 0;
  float autoResourceSpawnTime = 0;

  void Describe(engine::Fields& fields);
};

class InteractiveZonesConfig final : public engine::Asset {
 public:
  std::vector<InteractionParameters> interactionParameters;

  void Describe(engine::Fields& fields) override;

  // The first entry of that kind. Throws if there is none.
  const InteractionParameters& GetInteractionParameters(int interactiveZoneType) const;
};

class InteractiveZoneTemplate final : public frame::ViewElement {
 public:
  int interactiveZoneType = 0;
  bool canBeOccupied = false;
  engine::Ref<InteractiveZonesConfig> interactiveZonesConfig;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

 private:
  void OnSpawn(ecs::Entity entity, ecs::World& world) override;
};

// In content it goes by the name of its tag.
class CanBeLockedTagComponent final : public frame::TagComponent<CanBeLockedTag> {};

class ProgressBar final : public engine::Component {
 public:
  engine::Ref<engine::Image> progressBar;

  void Describe(engine::Fields& fields) override;
  void SetProgress(float progress) const { progressBar->SetFillAmount(progress); }
};

class LockInactiveZones final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<CanBeLockedTag, frame::EngineView>::Without<LockedTag> _open{this};
  ecs::Filter<CanBeLockedTag, LockedTag, frame::EngineView> _locked{this};
};

}  // namespace mechanic
