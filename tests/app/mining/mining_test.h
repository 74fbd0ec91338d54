// The fixture for the player and for mining: the whole game on a bare floor, with the player at the origin facing
// north.
#pragma once

#include <string>
#include <string_view>

#include "app/game_test.h"
#include "engine/input/input.h"
#include "game/mining/aggro.h"
#include "game/mining/drops.h"
#include "game/mining/minable.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/zones/navigation.h"

namespace support {

class MiningTest : public GameTest {
 protected:
  static constexpr int kCapacity = 10;

  void Configure() override {
    auto& config = Config<mechanic::ResourcesConfig>();
    config.employeeAggroRange = 2;
    config.aggroRangeIncreaseWhenHasAggro = 0.5F;
    config.employeeAggroConeSizeInDegrees = 120;
    config.aggroConeSizeIncreaseInDegreesWhenHasAggro = 20;
    config.basicPlayerAttackCooldown = 0.6F;
    config.minDropDistance = 1;
    config.maxDropDistance = 1.5F;
    config.resourceCollectionFromGroundRadius = 3;
    for (auto& settings : config.inventoriesSettings) {
      if (settings.inventoryType == mechanic::InventoryType::PlayerInventory)
        settings.basicInventoryCapacity = kCapacity;
    }
  }

  // `things` are further children of the level, one to a line.
  void UseField(std::string_view things) const {
    UseLevel(std::string(R"(
components: [NavMeshSurface: {agentRadius: 0.4, agentHeight: 1.6}, NavMeshBakerComponent: {navMeshes: [.]}, ViewElement: {}]
children:
- {name: Floor, components: [BoxCollider: {layer: Floor, size: [30, 1, 30], center: [0, -0.5, 0]}]}
- {name: Player, template: people/Player}
)") + std::string(things));
  }

  void PlayWith(std::string_view things) {
    UseField(things);
    Play();
  }

  static ecs::Entity Player() { return EntityNamed("Player"); }
  static engine::Vec3 PlayerPosition() { return frame::PositionOf(Player()); }
  static int Carried() { return mechanic::InventoryOf(Player()).ResourceAmount(); }
  static int UnitsOnGround() { return Count<game::OnGroundResourceStorageTag>(); }
  static int HealthOf(std::string_view name) { return EntityNamed(name).Get<game::Health>().RemainingHealth; }

  // The name of what the player is mining, if anything.
  static std::string Target() {
    const auto* aggro = Player().Find<game::Aggro>();
    return aggro != nullptr ? frame::ObjectOf(aggro->AggroTarget).Name() : "";
  }

  // The heading is in degrees from north towards east.
  void Stand(engine::Vec3 position, float heading = 0) {
    Player().Get<mechanic::Navigation>().Agent->Warp(position);
    frame::ObjectOf(Player()).SetRotation(engine::AngleAxis(heading, engine::kUp));
    Step();
  }

  void Hit(std::string_view name, int damage) {
    EntityNamed(name).Set(game::TakeDamageSignal{damage});
    Step();
  }

  static void SetKey(engine::Key key, bool isDown) { engine::Input().Queue(engine::KeyInput{key, isDown}); }
};

}  // namespace support
