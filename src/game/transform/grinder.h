// The grinder destroys whatever lands in it, and pays for each unit with money that flies to a storage beside it.
#pragma once

#include "frame/view.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/transfer/flight.h"

namespace game {

struct GrinderTag {};
struct GrinderMoneyStorageTag {};

// Units fly to the object of its inventory, and the money and the dust come from there.
class GrinderComponent final : public frame::TagComponent<GrinderTag> {
 public:
  void Validate(engine::ContentCheck& check) const override;
};

class GrinderMoneyStorageComponent final : public frame::TagComponent<GrinderMoneyStorageTag> {};

// A type that has no reward record pays nothing.
class GrinderSpawnRewardMoney final : public ecs::RunSystem {
 public:
  explicit GrinderSpawnRewardMoney(engine::Ref<mechanic::ResourcesConfig> config) : _config(config) {}

  void Run() override;

 private:
  engine::Ref<mechanic::ResourcesConfig> _config;
  ecs::Filter<GrinderTag, mechanic::ResourceInventory, mechanic::FinishedResourceCollectionSignal> _grinders{this};
  ecs::Filter<GrinderMoneyStorageTag, mechanic::ResourceInventory> _moneyStorages{this};
};

class GrinderDestroyParticle final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<GrinderTag, mechanic::ResourceInventory, mechanic::DestroyGarbageSignal> _grinders{this};
};

}  // namespace game
