// A physical unit of a resource: one log, one brick, one bundle of notes.
#pragma once

#include "ecs/ecs.h"
#include "frame/view.h"
#include "mechanic/resources/resources_config.h"

namespace mechanic {

struct ResourceUnit {
  int ResourceAmount = 0;  // what it counts for in an inventory
  int ResourceTypeId = 0;
  bool IsMoney = false;
  int ResourceGUID = 0;  // unique within a run, from 1
  engine::Ref<engine::SceneObject> Transform;
};

// The unit's holder: it counts the unit, whether the unit lies in its stack, is in the air or goes through a machine.
// Only custody sets and removes it.
struct BelongsTo {
  ecs::Entity Entity;
};

// The unit has been booked to the target and must be sent.
struct StartResourceFlightToStorageTag {
  ecs::Entity TargetEntity;
  bool SendWithoutAnimation = false;
};

// The unit is in the air. Its stack already lists it, but neither counts it nor gives it away.
struct FlyingToDestination {
  float FlightTimeElapsed = 0;  // seconds
  engine::Ref<engine::SceneObject> Destination;
  engine::Vec3 StartPosition{};
  engine::Vec3 StartEulerAngles{};
};

class ResourceUnitTemplate final : public frame::ViewElement {
 public:
  engine::Ref<ResourcesConfig> resourceConfig;
  int resourceTypeId = 0;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  // The one on a unit's object or below it. Throws if there is none.
  static ResourceUnitTemplate& Of(const engine::SceneObject& unit);

 private:
  void OnSpawn(ecs::Entity entity, ecs::World& world) override;
};

// For a Validate: the catalogue is set and has that type.
bool ExpectResource(engine::ContentCheck& check, const engine::Object& about, engine::Ref<ResourcesConfig> catalogue,
                    int resourceTypeId);

}  // namespace mechanic
