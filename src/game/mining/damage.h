// What a hit does to a minable: its health falls, it dies at 0, and it flinches, sheds chips and looks more worn.
#pragma once

#include "frame/particles.h"
#include "game/mining/fragments.h"
#include "game/mining/minable.h"
#include "game/mining/respawn.h"
#include "shell/states/game_state.h"

namespace game {

class ResetMinableResources final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<MinableResource, ResetMinableResourcesTag> _minables{this};
};

class TakeDamage final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<Health, TakeDamageSignal> _damaged{this};
};

// The object stays, in its last stage, and can be walked through.
class DeathProcessing final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<DeathSignal>::Without<DeadTag> _dying{this};
  ecs::Filter<DeathSignal, NavMeshObstacleRef> _obstacles{this};
};

class TakeDamageEffector final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<MinableResource, Visual, TakeDamageSignal>::Without<BreakableResourceGround> _damaged{this};
};

class DestructionStageUpdate final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<DestructionStages, Health, TakeDamageSignal> _damaged{this};
  Respawning<DestructionStages> _respawning{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

class TakeDamageParticle final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<frame::ParticleSpawner, TakeDamageSignal> _damaged{this};
};

}  // namespace game
