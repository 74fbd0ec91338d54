// Entering and leaving zones. One leaves a little further out than one enters, so the edge doesn't flicker.
#pragma once

#include <optional>
#include <vector>

#include "mechanic/zones/interactors.h"
#include "mechanic/zones/zone.h"
#include "shell/states/game_state.h"

namespace mechanic {

class ZoneInteraction final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  // A zone's shape in this pass: a sphere about its object, or else the box round its collider.
  struct Area {
    ecs::Entity Zone;
    const CurrentlyInteractingList* Inside;
    engine::Vec3 Center;
    std::optional<float> Radius;
    engine::Bounds Box;

    bool Contains(engine::Vec3 position) const;
    bool IsLeftBy(engine::Vec3 position, const engine::Collider& body) const;
  };

  void MeasureAreas();

  ecs::Filter<ZoneInteractor, frame::EngineView, ColliderComponent> _interactors{this};
  ecs::Filter<InteractiveZone, frame::EngineView, ColliderComponent> _zones{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
  std::vector<Area> _areas;
};

class StartInteraction final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<InteractiveZone, StartInteractionSignal, CurrentlyInteractingList> _zones{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

class SelfInteractionStarter final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<SelfInteractorTag, CurrentlyInteractingList>::Without<LockedTag> _sources{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

// Takes out those who left and those who were refused. One who is still inside starts over in the next pass.
class EndInteraction final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<InteractiveZone, EndInteractionSignal, CurrentlyInteractingList, InteractionTimers> _left{this};
  ecs::Filter<InteractiveZone, ZoneConditionsNotMetSignal, CurrentlyInteractingList, InteractionTimers> _refused{this};
};

}  // namespace mechanic
