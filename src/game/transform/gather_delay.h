// The short wait before the player starts to take from a machine, so that walking past one picks nothing up.
#pragma once

#include "game/mining/miner.h"
#include "game/transform/grinder.h"
#include "game/transform/transformer.h"
#include "mechanic/zones/interactors.h"
#include "mechanic/zones/zone.h"

namespace game {

// The player stands at a transformer's output or at the grinder's money, and has waited already.
struct GatherableTransformerResourcesAreCloseTag {};

// What the two systems share: the open zones from which a machine's products are taken.
class MachineOutputSystem : public ecs::RunSystem {
 protected:
  template <class Visitor>
  void ForEachOutput(Visitor visit) const {
    for (auto [zone, inside] : _transformerOutputs) visit(zone, inside);
    for (auto [zone, inside] : _moneyStorages) visit(zone, inside);
  }

 private:
  template <class Tag>
  using OpenZones =
      typename ecs::Filter<Tag, mechanic::CurrentlyInteractingList>::template Without<mechanic::LockedTag>;

  OpenZones<TransformerOutputTag> _transformerOutputs{this};
  OpenZones<GrinderMoneyStorageTag> _moneyStorages{this};
};

// Starts the wait once for each visit. Stepping from one output straight into another is the same visit.
class GatherFirstResourceFromTransformerDelayProcessing final : public MachineOutputSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::PlayerInteractorTag, MinerStats>::Without<CollectionCooldown> _players{this};
};

// Holds the player back while the wait lasts. Carriers never wait.
class CheckPlayerAbilityToGatherFromTransformer final : public MachineOutputSystem {
 public:
  void Run() override;
};

}  // namespace game
