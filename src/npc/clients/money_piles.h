// Where customers leave their money and the player collects it. A zone is either for putting or for taking, so a pile
// has two: the customers' zone holds the money, and the player's zone opens onto it.
#pragma once

#include "frame/view.h"
#include "mechanic/resources/inventory.h"

namespace npc {

// Gives its zone the inventory, stack and piles of another holder, which still gets all the signals about them.
class MoneyPileAccessComponent final : public frame::ViewComponent {
 public:
  engine::Ref<mechanic::InventoryComponent> moneyStorage;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

// Sends the customer to put that many units on the pile. False, and nothing changes, if the pile has no room.
bool TrySendClientToPay(ecs::Entity client, ecs::Entity pile, int resourceTypeId, int amount);

}  // namespace npc
