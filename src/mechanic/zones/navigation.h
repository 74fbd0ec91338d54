// What everyone who walks shares: the navigation agent and its tuning, the points at which a target is approached,
// and the baking of the level's walkable ground.
#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/navigation/agent.h"
#include "engine/navigation/surface.h"
#include "frame/view.h"

namespace mechanic {

// Metres and seconds.
class NavigationConfig final : public engine::Asset {
 public:
  float stoppingDistance = 0;
  float maxMovementSpeedWithoutUpgrades = 0;
  float movementAcceleration = 0;
  float onStairsSpeed = 0;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
};

// The values are those to return to after a waiting line, an upgrade or the stairs have changed the agent's own.
struct Navigation {
  engine::Ref<engine::NavMeshAgent> Agent;
  float StoppingDistance = 0;
  float MaxSpeedWithoutUpgrades = 0;
  float OnStairsSpeed = 0;
};

class NavigationComponent final : public frame::ViewComponent {
 public:
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<NavigationConfig> navigationConfig;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  void InitAgent() const;
};

// Where NPCs stand when they come to this target. Either may be empty.
struct MovementTargetsForNPC {
  engine::Ref<engine::SceneObject> ClientTargetTransform;
  engine::Ref<engine::SceneObject> CarrierTargetTransform;
};

class MovementTargetsForNPCComponent final : public frame::ViewComponent {
 public:
  engine::Ref<engine::SceneObject> clientTargetTransform;
  engine::Ref<engine::SceneObject> carrierTargetTransform;

  void Describe(engine::Fields& fields) override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

// Asks for its first bake as soon as it is bound.
class NavMeshBakerComponent final : public frame::ViewComponent {
 public:
  std::vector<engine::Ref<engine::NavMeshSurface>> navMeshes;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  void BuildNavMeshes() const;
};

struct NavMeshBaker {
  engine::Ref<NavMeshBakerComponent> Baker;
};

// A request, on the baker or on an entity of its own. It waits until there is a baker.
struct BakeNavMeshTag {};

class BakeNavMesh final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<NavMeshBaker> _baker{this};
  ecs::Filter<BakeNavMeshTag> _bakeTag{this};
};

}  // namespace mechanic
