/*
 * Answers the bot's questions about the world by reading its components afresh on each call, with
 * nothing cached. Chains joins the pieces: for each pipeline of each machine LookAt finds the
 * inventories, DepthOf the floor of the raw material, and Lacking what the site still wants.
 * Building and whatever calls it dereference the site, so they need a standing level, while
 * IsPlaying and OpenPopup also answer without a world, because All is then an empty filter.
 */
#include "tools/playtest/bot/sight.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "frame/scene_containers.h"
#include "game/buildings/building.h"
#include "game/mining/minable.h"
#include "game/stairs/depth.h"
#include "game/states/ids.h"
#include "game/transform/cycle.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/upgrades/upgrades_data.h"
#include "mechanic/zones/unlockable.h"
#include "shell/currency/wallets.h"
#include "shell/states/game_state.h"
#include "shell/ui/screens.h"
#include "tools/playtest/player.h"

namespace playtest {
namespace {

// Goes by the first minable that spawns the material. One that no minable spawns gets 0, just like
// one that is mined at depth 0.
int DepthOf(int rawType) {
  for (auto [entity, minable, place] : All<game::MinableResource, game::ResourceDepth>()) {
    if (minable.ResourceTypeIdToSpawn == rawType) return place.Depth;
  }
  return 0;
}

int Lacking(int product, int stage) {
  int lacking = 0;
  for (const auto& part : Building().stages[stage].requiredMaterialsLists) {
    for (const game::ResourceRequirement& needed : part->resourceRequirements) {
      if (needed.resourceTypeId == product) lacking += needed.requiredAmount - needed.startCollectionAmount;
    }
  }
  return lacking;
}

Chain LookAt(ecs::Entity machine, const game::TransformerPipelines& pipeline) {
  const auto holders = All<mechanic::ResourceInventory>();
  Chain chain{.Raw = pipeline.inputResourceTypeId,
              .Product = pipeline.outputResourceTypeId,
              .Depth = DepthOf(pipeline.inputResourceTypeId),
              .Machine = machine,
              .Input = mechanic::FindHolder(holders, machine.Get<game::ResourceTransformer>().InputInventoryId),
              .Output = mechanic::FindHolder(holders, pipeline.outputInventoryId)};
  for (int stage = Building().GetCurrentStage(); stage < Building().StageCount(); ++stage) {
    chain.LackingInAll += Lacking(chain.Product, stage);
    // On the first pass the running sum holds the current stage alone. If the stages left lack 5,
    // 3 and 0, LackingNow is 5 and LackingInAll ends at 8. With no stage left the loop doesn't run
    // and both stay 0.
    if (stage == Building().GetCurrentStage()) chain.LackingNow = chain.LackingInAll;
  }
  // A unit in the machine is counted by its input until it is swapped, and by the output from then on.
  chain.Queued = mechanic::InventoryOf(chain.Input).ResourceAmountOfType(chain.Raw);
  chain.Ready = mechanic::InventoryOf(chain.Output).ResourceAmountOfType(chain.Product);
  return chain;
}

}  // namespace

double Now() { return engine::Time().RealNow(); }

// A second GameState beside the play state makes this false.
bool IsPlaying() { return !All<shell::GamePlayState>().IsEmpty() && All<shell::GameState>().Count() == 1; }

std::optional<int> OpenPopup() {
  for (auto [entity, screen] : All<shell::UIScreen>()) {
    if (screen.Active && screen.Layer != static_cast<int>(shell::Layers::MainLayer)) return screen.ID;
  }
  return std::nullopt;
}

bool IsShown(ecs::Entity entity) { return entity.IsAlive() && frame::ObjectOf(entity).IsActive(); }

int Money() { return frame::AppContainer::Instance()->Component<shell::WalletsFacade>()->Player().Amount(); }

const mechanic::InventoryComponent& Back() { return mechanic::InventoryOf(FindPlayer()); }

// Negative when more is held than fits: a capacity of 10 with 12 inside gives -2.
int RoomIn(const mechanic::InventoryComponent& inventory) {
  return Narrowed(Wide{inventory.GetMaxCapacityWithUpgrades()} - inventory.ResourceAmount());
}

int PlayerDepth() { return FindPlayer().Get<game::DepthMeter>().CurrentDepth; }

// Height is left out, so a point straight below on another floor is at distance 0. Compare depths
// before relying on this.
float DistanceTo(engine::Vec3 point) { return glm::length(engine::Flat(point - frame::PositionOf(FindPlayer()))); }

ecs::Entity Site() { return All<game::BuildingSite>().First(); }

const game::BuildingComponent& Building() { return *Site().Get<game::BuildingSite>().BuildingComponent; }

// A part counts once all its requirements are met, and one with an empty list of requirements
// counts at once, since all_of is true of nothing.
int CountBuiltPieces() {
  int count = 0;
  const auto hasLanded = [](const game::ResourceRequirement& needed) {
    return needed.finishedCollectionAmount >= needed.requiredAmount;
  };
  for (const game::BuildingStages& stage : Building().stages) {
    for (const auto& part : stage.requiredMaterialsLists)
      count += std::ranges::all_of(part->resourceRequirements, hasLanded) ? 1 : 0;
  }
  return count;
}

ecs::Entity UnlockZoneOf(ecs::Entity entity) {
  const auto reveals = [entity](const auto& object) { return frame::ObjectOf(entity).IsWithin(*object); };
  for (auto [zone, unlock] : All<mechanic::UnlockProgress>()) {
    if (std::ranges::any_of(unlock.Progress->objectsToUnlock, reveals)) return zone;
  }
  return {};
}

bool Chain::IsOpen() const {
  // A raw material at depth 2 needs the mines upgrade at level 2 or more.
  return IsShown(Input) && Depth <= mechanic::UpgradesData::GetCurrentLevel(IdOf(game::UpgradeTypes::MinesUpgradeId));
}

std::vector<Chain> Chains() {
  std::vector<Chain> chains;
  for (auto [machine, transformer] : All<game::ResourceTransformer>()) {
    // A machine with two pipelines gives two chains, which share its input inventory but count
    // different types in it.
    for (const game::TransformerPipelines& pipeline : transformer.Pipelines)
      chains.push_back(LookAt(machine, pipeline));
  }
  return chains;
}

}  // namespace playtest
