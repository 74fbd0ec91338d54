// The rest cycle: a hire starts a carrier's timer, and when that runs out it delivers what it has mined and walks home.
#pragma once

#include "frame/time_service.h"
#include "mechanic/resources/inventory.h"
#include "npc/carriers/spawner.h"

namespace npc {

// Hires every carrier of the signalled kind. One that was working starts over with a full timer.
class EndCarrierRest final : public ecs::RunSystem {
 public:
  explicit EndCarrierRest(engine::Ref<game::GameConfig> config) : _config(config) {}
  void Run() override;

 private:
  void Hire(ecs::Entity carrier, frame::CarrierType kind) const;

  engine::Ref<game::GameConfig> _config;
  ecs::Filter<EndRestSignal> _signals{this};
  ecs::Filter<mechanic::CarrierTag, CarrierTypeComponent> _carriers{this};
};

class MoveCarrierToRestPlace final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  static void SendHome(ecs::Entity carrier, ecs::Entity restPlace);

  ecs::Filter<mechanic::CarrierTag, mechanic::Navigation, mechanic::ResourceInventory, CarrierTypeComponent,
              mechanic::IsRestingTag>
      _carriers{this};
  ecs::Filter<CarrierSpawner> _spawners{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

class CarrierProximityToRestPlace final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, CarrierTypeComponent, frame::EngineView> _carriers{this};
  ecs::Filter<CarrierSpawner, frame::EngineView> _spawners{this};
};

// A carrier that was never hired has no timer, and so starts resting in its first pass of play.
class CarrierRestTimerTracker final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, CarrierTypeComponent>::Without<mechanic::IsRestingTag> _carriers{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
  ecs::Service<frame::TimeService> _time{this};
};

class RotateCarrierAtRestPlace final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, CarrierTypeComponent, mechanic::Navigation, mechanic::IsRestingTag, AtRestPlaceTag>
      _carriers{this};
  ecs::Filter<CarrierSpawner, frame::EngineView> _spawners{this};
  ecs::Service<frame::TimeService> _time{this};
};

// The carrier keeps its tasks and its target: MoveCarrierToRestPlace deals with those.
class StartCarrierRest final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::CarrierTag, StartRestSignal> _carriers{this};
};

}  // namespace npc
