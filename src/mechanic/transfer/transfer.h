// Moving one unit from holder to holder, or making a new one. Both holders' counters change at once; the unit then
// flies over (flight.h).
#pragma once

#include "engine/core/random.h"
#include "frame/view.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/stack.h"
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

struct ResourceTakingParameters {
  bool IfClientTakeAllInOneInteraction = false;
  bool TakeResourcesWithoutAnimation = false;  // units reach this holder without a flight
  bool PutResourcesWithoutAnimation = false;   // units leave it without one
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

  // The newest landed unit of the type, out of the stack and off the pile, and its record in `unit`; the null entity
  // and a zeroed record if there is none. Like the two below, it leaves the counters to the caller.
  static ecs::Entity TakeResourceFromStorage(IResourceStorage& storage, ecs::Entity source, int resourceTypeId,
                                             ResourceUnit& unit);

  // Lists the unit and gives it a cell, if the stack has room.
  static void PutResourceToTargetStorage(IResourceStorage& storage, ecs::Entity target, const ResourceUnit& unit,
                                         ecs::Entity unitEntity);

  static void StartResourceFlyingToStorage(ecs::Entity source, ecs::Entity target, ecs::Entity unitEntity);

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

  // Money for the player and anything for a garbage collector is neither counted nor stacked: it ends on landing.
  static bool DoNotPutInInventory(ecs::Entity target, const ResourceUnit& unit);

 private:
  ecs::Entity Spawn(const SpawnResource& request);
  void Book(const SpawnResource& request, ecs::Entity unitEntity) const;
  void Charge(ecs::Entity source, ResourceUnit& unit) const;
  bool FindsTheWalletEmpty(const SpawnResource& request) const;

  engine::Ref<ResourcesConfig> _config;
  engine::Random _random = engine::Rng().Fork();
  ecs::Filter<SpawnResource> _requests{this};
  ecs::Service<shell::WalletsFacade> _wallets{this};
};

}  // namespace mechanic
