// The fixture for carriers and hiring: the real valley with everything unlocked, and ads that reward at once.
#pragma once

#include "app/game_test.h"
#include "game/buildings/building.h"
#include "game/states/ids.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/upgrades/upgrades_data.h"
#include "mechanic/zones/navigation.h"
#include "mechanic/zones/unlockable.h"
#include "npc/carriers/carrier.h"

namespace support {

// Gives carrier tests short ways to launch, hire, move the player and look into the world. The
// fields at the end are read by Configure, so they must be set before Begin or Play. A derived
// fixture that overrides Configure calls this one first and then adds its own settings.
class CarriersTest : public GameTest {
 protected:
  using Kind = frame::CarrierType;

  void Configure() override {
    for (auto& zone : Config<mechanic::UnlockablesConfig>().unlockableParameters) zone.unlockCost = unlockCost;
    for (auto& hire : Config<game::GameConfig>().carrierHireDurationInSeconds.items) hire.value = hireSeconds;
    Config<game::GameConfig>().timeUntilHireScreenOpenAutoPressInSeconds = autoPressSeconds;
  }

  // The template is written before Play so that the launch finds it. The mines level follows Play,
  // because it is set in the running world.
  void Begin(int minesLevel = 1) {
    WriteContent("resources/UAds/MediationSDKProviderFactory", "type: Template");
    Play();
    SetUpgrade(game::UpgradeTypes::MinesUpgradeId, minesLevel);
  }

  void SetUpgrade(game::UpgradeTypes upgrade, int level) {
    mechanic::UpgradesData::SetCurrentLevel(IdOf(upgrade), level, World());
    Step(3);
  }

  // Raises the signal directly, so neither the button nor an ad is involved, and steps once for
  // the systems to react.
  void Hire(Kind kind) {
    World().NewEntity(npc::EndRestSignal{kind});
    Step();
  }

  void StandAt(engine::Vec3 position) {
    EntityNamed("Player").Get<mechanic::Navigation>().Agent->Warp(position);
    RunFor(1.5);  // the camera follows, and markers come and go
  }

  static std::vector<ecs::Entity> Carriers(Kind kind) {
    std::vector<ecs::Entity> carriers = ecs::Filter<mechanic::CarrierTag>(World()).ToVector();
    std::erase_if(carriers, [kind](ecs::Entity carrier) { return !npc::IsOfKind(carrier, kind); });
    return carriers;
  }
  // Throws when there is no carrier of the kind, which ends the test at that point.
  static ecs::Entity Carrier(Kind kind) { return Carriers(kind).at(0); }
  static int LoadOf(ecs::Entity holder) { return mechanic::InventoryOf(holder).ResourceAmount(); }
  static bool IsResting(Kind kind) { return Carrier(kind).Has<mechanic::IsRestingTag>(); }

  static ecs::Entity Storage(std::string_view id) {
    return mechanic::FindHolder(ecs::Filter<mechanic::ResourceInventory>(World()), id);
  }

  static game::BuildingComponent& Building() {
    return *ecs::Filter<game::BuildingSite>(World()).First().Get<game::BuildingSite>().BuildingComponent;
  }

  // Rewrites a stage, so that its first part asks for this and the others for nothing.
  static void Require(int stage, std::vector<game::ResourceRequirement> requirements) {
    // Works on the running world, so call it after Begin. The stage needs at least one part. The
    // parts are pointers, so they can be edited through the const list.
    const auto& parts = Building().stages.at(stage).requiredMaterialsLists;
    for (const auto& part : parts) part->resourceRequirements.clear();
    parts.front()->resourceRequirements = std::move(requirements);
  }

  // For the next launch.
  int unlockCost = 0;
  int hireSeconds = 60;
  // Long enough to keep the hire screen from opening by itself in tests that are not about that.
  int autoPressSeconds = 1000;
};

}  // namespace support
