/*
 * Finds the dropped units within a miner's reach and moves them into its inventory, one per
 * cooldown. The base system lists the lying units once per run and offers each miner one of them,
 * or null. One subclass starts the wait when units first come within reach, and the other takes
 * the unit. Both set `CollectionCooldown`, which keeps the miner out of the filter until it is
 * gone. The delay system has to run first in a pass, or a unit would be taken before the wait
 * began.
 */
#include "game/mining/pickup.h"

#include "game/mining/drops.h"
#include "game/states/ids.h"
#include "mechanic/transfer/custody.h"
#include "mechanic/zones/timers.h"

namespace game {
namespace {

bool IsOnGround(ecs::Entity unit) {
  const auto* holder = unit.Find<mechanic::BelongsTo>();
  return holder != nullptr && holder->Entity.Has<OnGroundResourceStorageTag>();
}

}  // namespace

void GroundUnitsSystem::Run() {
  if (_gameplay.IsEmpty() || _miners.IsEmpty() || _units.IsEmpty()) return;
  FindLyingUnits();
  for (auto [miner, inventory, stats, view] : _miners) {
    Process(miner, stats, FirstInReach(*inventory.InventoryComponent, view.Transform->Position()));
  }
}

void GroundUnitsSystem::FindLyingUnits() {
  _lying.clear();
  for (auto [entity, unit, holder, view] : _units) {
    if (holder.Entity.Has<OnGroundResourceStorageTag>()) _lying.push_back({entity, view.Transform->Position()});
  }
}

// Returns the first match in list order, not the nearest. A unit whose type does not fit is passed
// over, so a later one of another type can still be chosen.
ecs::Entity GroundUnitsSystem::FirstInReach(const mechanic::InventoryComponent& inventory,
                                            engine::Vec3 position) const {
  for (const auto& [unit, unitPosition] : _lying) {
    if (!InCollectionRadius(glm::distance(position, unitPosition))) continue;
    // An earlier miner of this pass may have taken it.
    if (IsOnGround(unit) && inventory.HasSpaceFor(unit.Get<mechanic::ResourceUnit>().ResourceTypeId, 1)) return unit;
  }
  return {};
}

void GatherFirstResourceFromGroundDelayProcessing::Process(ecs::Entity miner, const MinerStats& stats,
                                                           ecs::Entity unit) {
  // Null also means that there is no room, so a miner that was full waits again once it has space.
  // While the tag stays, further units start no new first wait.
  if (unit.IsNull()) {
    miner.Remove<GatherableOnGroundResourcesAreCloseTag>();
  } else if (!miner.Has<GatherableOnGroundResourcesAreCloseTag>()) {
    miner.Get<GatherableOnGroundResourcesAreCloseTag>();
    miner.Set(CollectionCooldown{stats.FirstGatherCooldown});
  }
}

void CollectResourceFromGround::Process(ecs::Entity miner, const MinerStats& stats, ecs::Entity unit) {
  if (unit.IsNull() || miner.Has<mechanic::IsRestingTag>()) return;
  // The unit leaves the storage that held it on the ground first, or it would end with it.
  const ecs::Entity ground = mechanic::HolderOf(unit);
  mechanic::HandOverUnit(*_wallets, unit, miner);
  ground.Destroy();
  // This pause is what limits a miner to one unit at a time.
  miner.Set(CollectionCooldown{CooldownOf(miner, stats)});
}

// Only the player's pause is passed through the upgrades. Other miners keep their base time.
float CollectResourceFromGround::CooldownOf(ecs::Entity miner, const MinerStats& stats) const {
  if (!miner.Has<mechanic::PlayerInteractorTag>()) return stats.ResourceCollectionFromGroundCooldown;
  return mechanic::InteractionTimerProcessing::UpgradedPlayerInteractionDuration(
      *_upgradesConfig, IdOf(UpgradeTypes::PlayerCapacityUpgradeId), stats.ResourceCollectionFromGroundCooldown);
}

}  // namespace game
