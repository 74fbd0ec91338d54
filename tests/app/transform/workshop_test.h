// The game's own machines on a bare floor, with the real player and with round numbers for their tuning.
#pragma once

#include "app/game_test.h"
#include "engine/navigation/agent.h"
#include "game/states/ids.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/stack.h"
#include "mechanic/upgrades/upgrades_data.h"
#include "mechanic/zones/unlockable.h"

namespace support {

// Base for tests that need machines but no tutorial level. It sets up the level and its tuning but
// does not start play, so a derived fixture or test calls Play itself.
class WorkshopTest : public GameTest {
 protected:
  using Resource = game::ResourceTypesEnum;

  static constexpr float kCycleSeconds = 2;
  static constexpr int kCapacity = 4;  // of every machine's storages, and of the player
  static constexpr int kMixerCost = 20;

  void SetUp() override {
    // The machines stand around an empty centre, so the origin is a spot where the player touches
    // none of their zones. The floor's box is 1 high and centred at -0.5, which puts its top at
    // height 0.
    UseLevel(R"(
components: [NavMeshSurface: {}, NavMeshBakerComponent: {navMeshes: [.]}, ViewElement: {}]
children:
  - {name: Floor, components: [BoxCollider: {layer: Floor, size: [40, 1, 30], center: [0, -0.5, 0]}]}
  - {name: Player, template: people/Player}
  - {name: WoodCutter, template: places/WoodCutter, position: [-12, 0, 8]}
  - {name: CementMixer, template: places/CementMixer, position: [12, 0, 8]}
  - {name: Furnace, template: places/Furnace, position: [12, 0, -8]}
  - {name: Grinder, template: places/Grinder, position: [-12, 0, -8]}
  - {name: UpgradeTable, template: places/UpgradeTable, position: [0, 0, -10]})");
  }

  // Only the cement mixer is still locked.
  void Configure() override {
    auto& resources = Config<mechanic::ResourcesConfig>();
    resources.firstLaunchPlayerMoney = 0;
    resources.basicResourceTransformDuration = kCycleSeconds;
    for (mechanic::InventorySettings& settings : resources.inventoriesSettings) {
      // Entries without a positive capacity keep the value they have.
      if (settings.basicInventoryCapacity > 0) settings.basicInventoryCapacity = kCapacity;
    }
    // A cost of zero leaves a place open from the start; the record with kMixerCost is the one
    // still to be paid.
    Config<mechanic::UnlockablesConfig>().unlockableParameters = {{0, 0, 0}, {1, 0, kMixerCost}, {2, 0, 0}, {3, 0, 0}};
  }

  // "WoodCutter/Input": a place, and the least deep object of that name in it.
  static engine::SceneObject& Piece(std::string_view path) {
    // Splits at the first slash: "WoodCutter/Input" looks for "Input" below "WoodCutter". Without
    // a slash the whole text is one object's name.
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return ObjectNamed(path);
    engine::SceneObject* found = ObjectNamed(path.substr(0, slash)).FindDescendant(path.substr(slash + 1));
    engine::Require(found != nullptr, "there is no {}", path);
    return *found;
  }

  static ecs::Entity At(std::string_view path) { return frame::EntityOf(Piece(path)); }

  static int Held(std::string_view path, Resource type) {
    // Counts what the inventory has on its books, which can include a product still on its way to
    // the output.
    return mechanic::InventoryOf(At(path)).ResourceAmountOfType(game::IdOf(type));
  }

  void Stock(std::string_view path, Resource type, int units) { Give(At(path), game::IdOf(type), units); }

  static void StandAt(engine::Vec3 position) {
    // A jump, not a walk, so he passes through no zone on the way.
    ObjectNamed("Player").RequireComponent<engine::NavMeshAgent>().Warp(position);
  }

  static void StandAt(std::string_view path) { StandAt(Piece(path).Position()); }

  static void Upgrade(game::UpgradeTypes type, int level) {
    // Sets the level directly, without a purchase or a charge to the wallet.
    mechanic::UpgradesData::SetCurrentLevel(game::IdOf(type), level, World());
  }
};

}  // namespace support
