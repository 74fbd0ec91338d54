// How a climb looks. The clips that get a climber on and off the stairs also carry it across the link.
#pragma once

#include "ecs/ecs.h"
#include "game/player/animator.h"
#include "game/stairs/climb.h"

namespace game {

struct TraversingNavMeshLink {
  engine::Vec3 StartPosition{};
  engine::Vec3 EndPosition{};
};

// Overrides, until the climb ends, the direction that is otherwise read from the climber's velocity.
struct ClimbDirection {
  int Direction = 0;
};

class OnStairsExitCleanupClimbingLogic final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::Navigation, EndStairsClimbSignal> _climbers{this};
};

// A climber waits on its link until its animator has reached the clip that crosses it.
class StartTraversingOffMeshLink final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<PlayerAnimator, mechanic::Navigation, OnStairs>::Without<TraversingNavMeshLink> _climbers{this};
};

class TraverseOffMeshLink final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<PlayerAnimator, mechanic::Navigation, TraversingNavMeshLink, OnStairs> _climbers{this};
};

class ClimbDirectionUpdate final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<PlayerAnimator, mechanic::Navigation, OnStairs> _climbers{this};
};

class ClimbAnimationsTracker final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<PlayerAnimator, OnStairs, ClimbDirection> _directed{this};
  ecs::Filter<PlayerAnimator, frame::EngineView, StartStairsClimbSignal> _starting{this};
  ecs::Filter<PlayerAnimator, GetOffStairsSignal> _gettingOff{this};
  ecs::Filter<PlayerAnimator, EndStairsClimbSignal> _ending{this};
};

}  // namespace game
