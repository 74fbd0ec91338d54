// Digging along a mine wall: how many fragments a hit takes, and keeping the drop point, the obstacle and the chips at
// the face as it recedes.
#pragma once

#include "engine/core/random.h"
#include "frame/particles.h"
#include "game/mining/drops.h"
#include "game/mining/fragments.h"
#include "game/mining/minable.h"
#include "game/mining/respawn.h"
#include "shell/states/game_state.h"

namespace game {

// The wall's health is shared evenly among its clusters. A cluster falls when its share is used up, and until then each
// hit takes a bite that never includes the last fragment.
class BreakDamagedGround final : public ecs::RunSystem {
 public:
  static constexpr float ClusterHealthOverestimatePercentage = 0.25F;  // keeps the bites on the small side

  void Run() override;

 private:
  int FragmentsToBreak(const BreakableResourceGroundComponent& wall, const Health& health, int damage);

  engine::Random _random = engine::Rng().Fork();
  ecs::Filter<BreakableResourceGround, Health, TakeDamageSignal> _walls{this};
};

// Units fly out from where the first fragment broke off, back the way the miner came.
class UpdateGroundResourceSpawnPoint final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<BreakableResourceGround, ResourceDropper, DetachedFragmentsSignal, frame::EngineView> _walls{this};
};

// What two systems share: the walls whose face may have moved, by a hit or a respawn, and all of them as play begins.
class WallFaceFollower : public ecs::RunSystem {
 public:
  void Run() final;

 protected:
  // The face is null once the wall is gone.
  virtual void Follow(ecs::Entity wall, const FragmentsCluster* face) const = 0;

 private:
  void FollowAll(const ecs::FilterBase& walls) const;

  ecs::Filter<BreakableResourceGround> _walls{this};
  ecs::Filter<BreakableResourceGround, TakeDamageSignal> _damaged{this};
  Respawning<BreakableResourceGround> _respawning{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
  ecs::Filter<shell::GamePlayState, shell::StateEnter> _gameplayEntered{this};
};

class UpdateGroundObstacle final : public WallFaceFollower {
 private:
  void Follow(ecs::Entity wall, const FragmentsCluster* face) const override;
  static void UpdateObstaclePosition(engine::SceneObject& obstacle, const FragmentsCluster* face);
};

// Runs after the chips of this pass have been asked for, so that they show at the face that was hit.
class UpdateVFXSpawnerPositionInResourceCluster final : public WallFaceFollower {
 private:
  void Follow(ecs::Entity wall, const FragmentsCluster* face) const override;
  static void UpdateVFXSpawnerPosition(const frame::ParticleSpawner& spawner, const FragmentsCluster* face);
};

}  // namespace game
