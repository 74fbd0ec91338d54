// Minables grow back: a timer runs while the health is down, and then the minable waits until play is on and nobody
// stands where it will be.
#pragma once

#include "engine/physics/collider.h"
#include "frame/particles.h"
#include "frame/time_service.h"
#include "game/mining/fragments.h"
#include "game/mining/minable.h"
#include "mechanic/zones/interactors.h"
#include "shell/states/game_state.h"

namespace game {

// Times are seconds.
struct MinableResourceRespawn {
  float RespawnDuration = 0;
  float RemainingTime = 0;
  int HealthThresholdToAllowRespawn = 0;  // the timer runs from this health down, so above 0 a living minable heals
};

struct SpawnBlockZone {
  engine::Ref<engine::BoxCollider> ZoneCollider;
};

struct EmployeeInZoneTag {};

// The time is up. It comes again in every pass for as long as the minable has to wait.
struct RespawnSignal {};

// The minables that come back in this pass, if it is one of play.
template <class... Components>
using Respawning = typename ecs::Filter<RespawnSignal, Components...>::template Without<EmployeeInZoneTag>;

class MinableResourceRespawnComponent final : public frame::ViewComponent {
 public:
  float respawnDuration = 10;
  int healthThresholdToAllowRespawn = 0;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

// Only the collider's bounds are read, so it may be disabled.
class SpawnBlockZoneComponent final : public frame::ViewComponent {
 public:
  engine::Ref<engine::BoxCollider> zoneCollider;  // the box of its own object if not set

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

 private:
  engine::Ref<engine::BoxCollider> Zone() const;
};

class RespawnTimer final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<Health, MinableResourceRespawn> _minables{this};
  ecs::Service<frame::TimeService> _time{this};
};

class TrackEmployeeInRespawnZone final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<MinableResource, SpawnBlockZone> _minables{this};
  ecs::Filter<mechanic::EmployeeZoneInteractorTag, frame::EngineView> _miners{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
  std::vector<engine::Vec3> _minerPositions;
};

class RespawnMinables final : public ecs::RunSystem {
 public:
  explicit RespawnMinables(engine::Ref<mechanic::ResourcesConfig> config) : _config(config) {}

  void Run() override;

 private:
  void AnimateOnGroundMinablesRespawn() const;
  void RespawnGround() const;
  void EnableMinableObstacles() const;
  void RespawnData() const;
  void RespawnAnimation(engine::Ref<engine::SceneObject> visual) const;
  static void ResetMinableData(MinableResource& resource, Health& health, MinableResourceRespawn& respawn);

  engine::Ref<mechanic::ResourcesConfig> _config;
  Respawning<Visual> _visuals{this};
  Respawning<BreakableResourceGround> _walls{this};
  Respawning<NavMeshObstacleRef> _obstacles{this};
  Respawning<MinableResource, Health, MinableResourceRespawn> _minables{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

class RespawnMinableParticle final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  Respawning<frame::ParticleSpawner> _minables{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

}  // namespace game
