// The role rules: the one place that decides who may interact with which zone.
#pragma once

#include "mechanic/resources/inventory.h"
#include "mechanic/zones/zone.h"
#include "shell/currency/wallets.h"

namespace mechanic {

class CheckInteractionStartConditions final : public ecs::RunSystem {
 public:
  void Run() override;

  // Refuses the interactor in this pass. Other systems call it to add rules of their own.
  static void BlockActivationForInteractor(ecs::Entity zone, ecs::Entity interactor);

  static bool IsPlayerAndHasMoneyResource(ecs::Entity entity, shell::WalletsFacade& wallets);
  static bool InventoryHasNoSpace(const InventoryComponent& inventory, int type) {
    return !inventory.HasSpaceFor(type, 1);
  }
  static bool InventoryHasNoSkillToGather(const InventoryComponent& inventory, int type) {
    return !inventory.HasSkillToGather(type);
  }

 private:
  bool Admits(ecs::Entity zone, ecs::Entity interactor) const;
  bool PassesSourceRule(ecs::Entity zone, ecs::Entity interactor) const;
  bool PassesTakeRule(ecs::Entity zone, ecs::Entity interactor) const;
  bool PassesPutRule(ecs::Entity zone, ecs::Entity interactor) const;
  bool HasResource(ecs::Entity holder, int type) const;

  ecs::Filter<InteractiveZone, CurrentlyInteractingList> _zones{this};
  ecs::Filter<ResourceInventory> _inventories{this};
  ecs::Service<shell::WalletsFacade> _wallets{this};
};

}  // namespace mechanic
