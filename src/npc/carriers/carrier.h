// A carrier is a worker who mines and delivers for as long as it is hired, and otherwise rests at its camp. These are
// the records that describe one; CarrierTag and IsRestingTag are the mechanic's, since its zones read them.
#pragma once

#include <string>
#include <string_view>

#include "ecs/ecs.h"
#include "engine/ui/text.h"
#include "frame/static_data.h"
#include "frame/view.h"
#include "game/states/game_config.h"
#include "mechanic/zones/npc_records.h"

namespace npc {

// Carriers, spawners, hire buttons and timers are paired by equal kind.
struct CarrierTypeComponent {
  frame::CarrierType Type = frame::CarrierType::WoodCarrier;
};

struct CarrierActivityTimer {
  float RemainingTime = 0;  // seconds of paid work
};

struct AtRestPlaceTag {};  // whether it rests or not

// On a carrier whose time is up, or that never had any.
struct StartRestSignal {
  frame::CarrierType CarrierType = frame::CarrierType::WoodCarrier;
};

// On an entity of its own: every carrier of that kind is hired.
struct EndRestSignal {
  frame::CarrierType CarrierType = frame::CarrierType::WoodCarrier;
};

struct CarrierActivationNotificationParameters {
  float DistanceToPlayerToShow = 0;  // metres, within which the hire marker shows
};

// From the point of its target, so that carriers who share a spawner stand side by side.
struct StandingOffset {
  engine::Vec3 Offset{};
};

struct CarrierHasGatherTask {
  int ResourceTypeId = 0;
};
struct CarrierHasStoringTask {
  int ResourceTypeId = 0;
};
struct CarrierHasGarbageDumpingTask {};

// Requests for a target, made in every pass in which the task has none.
struct CarrierSearchForGatherTargetSignal {};
struct CarrierSearchForStorageTargetSignal {};
struct CarrierSearchForGarbageDumpingTargetSignal {};

class CarrierComponent final : public frame::TagComponent<mechanic::CarrierTag> {};

// Gives the hire marker its range, and the length of a hire to show.
class CarrierRestComponent final : public frame::ViewComponent {
 public:
  static constexpr std::string_view MinuteText = "min";

  frame::CarrierType carrierType = frame::CarrierType::WoodCarrier;
  engine::Ref<game::GameConfig> gameConfig;
  engine::Ref<engine::Text> hireDurationText;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  void SetHireDurationText() const;

 private:
  std::string _localizedMinuteText;
};

bool IsOfKind(ecs::Entity entity, frame::CarrierType kind);
bool AnyOfKind(const ecs::FilterBase& carriers, frame::CarrierType kind);

// The building's helper takes no tasks: it brings the load that it came with, and goes.
inline bool IsBuildingHelper(ecs::Entity carrier) {
  return IsOfKind(carrier, frame::CarrierType::BuildingResourceHelper);
}

// Drops a task together with the target that was chosen for it.
template <class Task>
void EndTask(ecs::Entity carrier) {
  carrier.Remove<Task>();
  carrier.Remove<mechanic::MovementTarget>();
}

}  // namespace npc
