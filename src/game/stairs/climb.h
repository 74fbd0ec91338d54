// A climb, by the player or a carrier. It begins when an agent steps on a stairs link and ends once it has crossed a
// second one: over one link on to the stairs, along them by itself, and over another on to a floor.
#pragma once

#include "ecs/ecs.h"
#include "frame/view.h"
#include "game/stairs/depth.h"
#include "game/stairs/zones.h"
#include "mechanic/zones/navigation.h"
#include "shell/states/game_state.h"

namespace game {

// The values of the animator's parameters. Sitting down and standing up are for the top of the stairs.
enum class StartClimbType { None = 0, Grab = 1, SitDown = 2 };
enum class EndClimbType { None = 0, Release = 1, StandUp = 2 };

// The three signals are on the climber and last until the end of the list.
struct StartStairsClimbSignal {
  game::StartClimbType StartClimbType = game::StartClimbType::None;
  engine::Ref<engine::SceneObject> StairsTransform;
};

struct GetOffStairsSignal {
  game::EndClimbType EndClimbType = game::EndClimbType::None;
};

struct EndStairsClimbSignal {
  int NewDepth = 0;
};

struct FinishingClimbTag {};  // it is getting off, and there is no turning back

// Tells from the links that agents step on and off where each climb begins, goes on and ends.
class StairsOffMeshLinkTracker final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  void TrackOnLink(ecs::Entity climber, engine::NavMeshAgent& agent) const;
  void TrackOffLink(ecs::Entity climber) const;

  ecs::Filter<mechanic::Navigation> _agents{this};
  ecs::Filter<StairsNavMeshLink, StairsZone, frame::EngineView> _links{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

class StartClimb final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::Navigation, StartStairsClimbSignal> _climbers{this};
};

class GetOffStairs final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<GetOffStairsSignal> _climbers{this};
};

class EndClimb final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::Navigation, EndStairsClimbSignal> _climbers{this};
};

class DepthMeterUpdate final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<DepthMeter, EndStairsClimbSignal> _climbers{this};
};

}  // namespace game
