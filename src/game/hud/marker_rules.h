// When the markers over the machines and over the player are shown.
#pragma once

#include "game/hud/notifications.h"
#include "game/mining/drops.h"
#include "game/transform/grinder.h"
#include "game/transform/transformer.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/storage_roles.h"
#include "mechanic/zones/interactors.h"

namespace game {

// Shows the markers of a storage while not one more unit fits into it. Inputs, outputs and money
// storages have a filter each, but go through the same test.
class TransformerStorageFull final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<Notifications, TransformerInputTag, mechanic::ResourceInventory> _inputs{this};
  ecs::Filter<Notifications, TransformerOutputTag, mechanic::ResourceInventory> _outputs{this};
  ecs::Filter<Notifications, GrinderMoneyStorageTag, mechanic::ResourceInventory> _moneyStorages{this};
};

// Shown while the player is full and within reach of something that could otherwise be picked up.
class PlayerFullInventoryNotification final : public ecs::RunSystem {
 public:
  explicit PlayerFullInventoryNotification(engine::Ref<mechanic::ResourcesConfig> config) : _config(config) {}

  void Run() override;

 private:
  // Stops at the first hit, asking the storages before the drops on the ground.
  bool HasSomethingInReach(ecs::Entity player) const;

  // Kept instead of the radius itself, which is read from it at each search.
  engine::Ref<mechanic::ResourcesConfig> _config;
  ecs::Filter<Notifications, mechanic::PlayerInteractorTag, mechanic::ResourceInventory, frame::EngineView> _players{
      this};
  ecs::Filter<mechanic::EmployeesCanTakeTag, mechanic::ResourceInventory, frame::EngineView> _storages{this};
  ecs::Filter<OnGroundResourceStorageTag, frame::EngineView> _groundStorages{this};
};

// Shows a machine's markers while the player is nearer than the distance set in that machine's own
// ResourceTransformer, so the range can differ between machines. With no player in the world the
// markers stay as they are.
class PlayerCloseUpgradeButtonNotification final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<Notifications, ResourceTransformer, frame::EngineView> _transformers{this};
  ecs::Filter<mechanic::PlayerInteractorTag, frame::EngineView> _players{this};
};

}  // namespace game
