// Things that yield a resource when they are hit: their yield, their health and their looks as they are worn down.
// A minable is alive while its entity exists without DeadTag.
#pragma once

#include <vector>

#include "engine/navigation/obstacle.h"
#include "frame/view.h"

namespace game {

struct MinableResource {
  int ResourceTypeIdToSpawn = 0;
  int TotalResourceUnitsCountToSpawn = 0;  // from full health to death
  int RemainingResourceUnitsCountToSpawn = 0;
};

struct ResetMinableResourcesTag {};

struct Health {
  int RemainingHealth = 0;
  int MaxHealth = 0;
};

// One to a pass: of several hits, the last counts.
struct TakeDamageSignal {
  int Damage = 0;
};

struct DeathSignal {};
struct DeadTag {};

// They are off while the minable is dead.
struct NavMeshObstacleRef {
  std::vector<engine::Ref<engine::NavMeshObstacle>> Obstacles;

  void SetEnabled(bool enabled) const;
};

// What is squashed by a hit and grows on a respawn. Its scale at rest is 1.
struct Visual {
  engine::Ref<engine::SceneObject> VisualTransform;
};

inline bool IsAliveMinable(ecs::Entity minable) { return minable.IsAlive() && !minable.Has<DeadTag>(); }

class MinableResourceComponent final : public frame::ViewComponent {
 public:
  int resourceTypeIdToSpawn = 0;
  int totalResourceUnitsCountToSpawn = 0;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

class HealthComponent final : public frame::ViewComponent {
 public:
  int maxHealth = 0;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

class NavMeshObstacleComponent final : public frame::ViewComponent {
 public:
  std::vector<engine::Ref<engine::NavMeshObstacle>> obstacles;

  void Describe(engine::Fields& fields) override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

class VisualComponent final : public frame::ViewComponent {
 public:
  engine::Ref<engine::SceneObject> visualTransform;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

struct DestructionStage {
  std::vector<engine::Ref<engine::SceneObject>> stageVisuals;
  int healthActivationThreshold = 0;  // shown from this health down

  void Describe(engine::Fields& fields);
};

class DestructionStagesComponent final : public frame::ViewComponent {
 public:
  std::vector<DestructionStage> stages;  // the intact look first

  void Describe(engine::Fields& fields) override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  void ToggleVisual(int stageIdx, bool isActive) const;
  void ActivateStage(int stageIdx);
  void EnableFirstStage();

  // Only ever moves on, to the deepest stage that the health has reached.
  void UpdateStage(int health);

 private:
  int StageCount() const { return static_cast<int>(stages.size()); }

  int _currentStage = -1;
};

struct DestructionStages {
  engine::Ref<DestructionStagesComponent> StagesComponent;
};

}  // namespace game
