// Customers' coming and going. The more the player has unlocked and upgraded, the more come, and the faster.
#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/core/random.h"
#include "frame/time_service.h"
#include "mechanic/zones/navigation.h"
#include "mechanic/zones/unlockable.h"
#include "npc/clients/client.h"
#include "npc/clients/orders.h"
#include "shell/states/game_state.h"

namespace npc {

// Counts its own customers and decides whether one more may come. When to ask is up to
// SpawnClient, which calls CanSpawn before each SpawnRandomClient.
class ClientSpawnerComponent final : public frame::ViewComponent {
 public:
  std::vector<engine::Ref<engine::Template>> clientVariantsPrefabs;
  engine::Ref<ClientsConfig> clientsConfig;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  // The increase is added to the base limit from the config, but can't lift it above the maximum
  // for one spawner.
  bool CanSpawn(int maxSpawnCountIncrease) const;
  void SpawnRandomClient();
  // To be called once for each customer who leaves; a missed call would take up a place for good.
  void DecreaseActiveClientsCount();

 private:
  void OnCreate() override;
  void SpawnClient(const engine::Template& variant);

  engine::Random _random;
  // Null until EntityInit, so nothing can be spawned before that.
  ecs::World* _world = nullptr;
  int _numberOfActiveClients = 0;
  // Follows the app's pause signal.
  bool _minimized = false;
};

struct ClientSpawnerTag {};

// On the spawner, and on every customer who came from it.
struct ClientSpawner {
  engine::Ref<ClientSpawnerComponent> Spawner;
};

// While it is on a spawner, SpawnClient's filter leaves that spawner out.
struct SpawnCooldown {
  float RemainingTime = 0;
};

class SpawnCooldownProcessing final : public frame::CountdownSystem<SpawnCooldown> {};

class SpawnClient final : public ClientsSystem {
 public:
  using ClientsSystem::ClientsSystem;

  void Run() override;

 private:
  // Drives both the limit and the cooldown, which is why they grow in step.
  int UnlocksAndUpgrades() const;
  float GetCooldownTime();

  ecs::Filter<ClientSpawnerTag, ClientSpawner>::Without<SpawnCooldown> _spawners{this};
  ecs::Filter<AvailableOrders> _orders{this};
  // A zone counts as unlocked once it has no UnlockProgress.
  ecs::Filter<mechanic::UnlockableZoneTag>::Without<mechanic::UnlockProgress> _unlockedBuildings{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
  engine::Random _random = engine::Rng().Fork();
};

class ClientExitComponent final : public frame::ViewComponent {
 public:
  engine::Ref<engine::SceneObject> exitTransform;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

// Customers with an OngoingOrder are left out, so nobody vanishes in the middle of an order.
class DestroyClientsAtExit final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<ClientTag, frame::EngineView, mechanic::MovementTarget, mechanic::Navigation>::Without<OngoingOrder>
      _clients{this};
};

}  // namespace npc
