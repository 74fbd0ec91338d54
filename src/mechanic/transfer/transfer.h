// Moving one unit from holder to holder, or making a new one. Whose it is changes at once, in custody (custody.h), and
// the unit then flies over (flight.h).
#pragma once

#include "engine/core/random.h"
#include "frame/view.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/storage_roles.h"
#include "shell/currency/wallets.h"

namespace mechanic {

struct ResourceTransferData {
  ecs::Entity SourceEntity;
  ecs::Entity TargetEntity;
  int ResourceTypeId = 0;
};

// Asks for one unit to be moved. It is never retried, and later systems of the pass still see it.
struct TransferResourceSignal {
  ResourceTransferData TransferData;
};

// Asks for a new unit. It stays until it is served.
struct SpawnResource {
  int ResourceTypeId = 0;
  engine::Ref<engine::SceneObject> SpawnPosition;
  ecs::Entity SourceEntity;     // who pays for it, if anybody
  ecs::Entity TargetEntity;     // with none, the unit stays where it appears
  bool LoadedResource = false;  // the target's counter includes it already, and it doesn't fly
  bool IsCounted = false;       // the target's counter includes it already, but it flies
};

class ResourceTakingParametersComponent final : public frame::ViewComponent {
 public:
  bool ifClientTakeAllInOneInteraction = false;
  bool takeResourcesWithoutAnimation = false;

  void Describe(engine::Fields& fields) override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

class TransferResource final : public ecs::RunSystem {
 public:
  explicit TransferResource(engine::Ref<ResourcesConfig> config) : _config(config) {}

  void Run() override;

 private:
  void Serve(const ResourceTransferData& request) const;
  void MoveStackUnit(const ResourceTransferData& request) const;

  engine::Ref<ResourcesConfig> _config;
  ecs::Filter<TransferResourceSignal> _requests{this};
  ecs::Service<shell::WalletsFacade> _wallets{this};
};

class SpawnResourceAndSendToDestination final : public ecs::RunSystem {
 public:
  explicit SpawnResourceAndSendToDestination(engine::Ref<ResourcesConfig> config) : _config(config) {}

  void Run() override;

 private:
  ecs::Entity Spawn(const SpawnResource& request);
  bool FindsTheWalletEmpty(const SpawnResource& request) const;

  engine::Ref<ResourcesConfig> _config;
  engine::Random _random = engine::Rng().Fork();
  ecs::Filter<SpawnResource> _requests{this};
  ecs::Service<shell::WalletsFacade> _wallets{this};
};

// A new unit for the holder, which appears and flies there from the next pass but is counted there from now on.
void OrderUnit(ecs::World& world, int resourceTypeId, engine::Ref<engine::SceneObject> spawnPosition,
               ecs::Entity holder);

}  // namespace mechanic
