// A unit's arc to its new holder, and what happens when it lands. Flights freeze outside play.
#pragma once

#include "frame/time_service.h"
#include "frame/view.h"
#include "mechanic/resources/unit.h"
#include "shell/currency/wallets.h"
#include "shell/states/game_state.h"

namespace mechanic {

// The unit is on its way to this receiver.
struct ResourceTargetReceiver {
  ecs::Entity ReceiverEntity;
  engine::Ref<engine::SceneObject> Destination;
};

// Starts the unit's flight over, with these values.
struct SetFlightDestinationSignal {
  engine::Vec3 StartPosition{};
  engine::Vec3 StartEulerAngles{};
  engine::Ref<engine::SceneObject> Destination;
};

// On a garbage collector: the last unit that landed in it in this pass. Any before it are destroyed already.
struct DestroyGarbageSignal {
  ecs::Entity GarbageEntity;
};

// A flight from where the unit's object stands now.
FlyingToDestination FlightFrom(const engine::SceneObject& unit, engine::Ref<engine::SceneObject> destination);

class SendResourceToInventory final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<ResourceUnit, frame::EngineView, StartResourceFlightToStorageTag> _units{this};
};

class AnimateFlight final : public ecs::RunSystem {
 public:
  explicit AnimateFlight(engine::Ref<ResourcesConfig> config) : _config(config) {}

  void Run() override;

  // A quadratic curve whose control point is `parabolaHeight` above the middle of the way.
  static void UpdateResourcePosition(engine::SceneObject& unit, engine::Vec3 start, engine::Vec3 target, float fraction,
                                     float parabolaHeight);

  // Angle by angle and not by the shortest way, which makes units tumble.
  static void UpdateResourceRotation(engine::SceneObject& unit, engine::Vec3 startEulerAngles,
                                     engine::Vec3 targetEulerAngles, float fraction);

 private:
  engine::Ref<ResourcesConfig> _config;
  ecs::Filter<FlyingToDestination, frame::EngineView> _units{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
  ecs::Service<frame::TimeService> _time{this};
};

class FinishFlight final : public ecs::RunSystem {
 public:
  explicit FinishFlight(engine::Ref<ResourcesConfig> config) : _config(config) {}

  void Run() override;

 private:
  engine::Ref<ResourcesConfig> _config;
  ecs::Filter<FlyingToDestination, frame::EngineView> _units{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

class CollectResource final : public ecs::RunSystem {
 public:
  explicit CollectResource(engine::Ref<ResourcesConfig> config) : _config(config) {}

  void Run() override;

 private:
  void Receive(ecs::Entity holder, ecs::Entity unitEntity) const;

  engine::Ref<ResourcesConfig> _config;
  ecs::Filter<ResourceUnit, ResourceTargetReceiver>::Without<FlyingToDestination, SetFlightDestinationSignal> _landed{
      this};
  ecs::Service<shell::WalletsFacade> _wallets{this};
};

class DestroyGarbage final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<DestroyGarbageSignal> _collectors{this};
};

class SetFlightDestinationProcessing final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<SetFlightDestinationSignal> _units{this};
};

}  // namespace mechanic
