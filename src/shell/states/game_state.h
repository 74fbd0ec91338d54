// The state of the round. The current state is an entity with GameState and that state's tag, and with StateEnter for
// the pass in which it was entered. Systems read it through filters: over the tag, or over the tag and StateEnter.
#pragma once

#include "ecs/ecs.h"
#include "frame/time_service.h"

namespace shell {

struct GameState {};
struct StateEnter {};

struct NextLevelState {};       // the level is loading, or its start screen shows
struct GamePlayState {};        // the round is being played
struct RoundCompletedState {};  // the building is finished
struct RoundFailedState {};
struct RestartRoundState {};  // lasts one pass

struct StateFactory {
  // Enters the state, even if it is the current one already.
  template <class State>
  static ecs::Entity CreateState(ecs::World& world) {
    return world.NewEntity(State{}, GameState{}, StateEnter{});
  }
};

// Once a state has been entered, destroys the earlier ones. States entered in the same pass all stay.
class StateCleanupSystem final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<StateEnter> _entered{this};
  ecs::Filter<GameState>::Without<StateEnter> _previous{this};
};

// The entity is waiting for as long as it has this.
struct Delay {
  float RemainingTime = 0;  // seconds
};

class ProcessDelays final : public frame::CountdownSystem<Delay> {};

}  // namespace shell
