/*
 * Tracks whether a cashier stands close enough to each register, and sends served customers on to
 * pay. A register's zone lists whom it has served in its activation signal; those customers are
 * matched with the unlocked pile that the register names. The pile is found by inventory id, not
 * by entity.
 */
#include "npc/clients/cash_register.h"

#include <algorithm>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "npc/clients/money_piles.h"

namespace npc {

void CashRegisterComponent::Describe(engine::Fields& fields) { fields("cashierPlaceTransform", cashierPlaceTransform); }

void CashRegisterComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(cashierPlaceTransform, *this, "cashierPlaceTransform");
}

void CashRegisterComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(mechanic::CashRegister{cashierPlaceTransform});
}

void CheckIfCashierOnPlace::Run() {
  if (_cashier.IsEmpty()) return;
  const engine::Vec3 cashier = frame::PositionOf(_cashier.Last());
  for (auto [entity, till, view] : _cashRegister) {
    till.HasCashier =
        glm::distance(cashier, till.CashierPlaceTransform->Position()) < _clientsConfig->cashRegisterCashierPlaceRadius;
  }
}

void PayToCashier::Run() {
  for (auto [entity, till, view, pile, activation] : _cashRegister) {
    const std::vector<ecs::Entity>& served = activation.ActivatedBy;
    for (auto [client, target, order] : _clients) {
      // The filter holds customers of all registers, so only those that this zone has served may
      // go on.
      if (std::find(served.begin(), served.end(), client) == served.end()) continue;
      MoveClientToPaymentZone(pile.MoneyStorageId, order.OrderId, client);
    }
  }
}

void PayToCashier::MoveClientToPaymentZone(const std::string& moneyStorageId, int orderId, ecs::Entity client) const {
  const OrderParameters& order = Order(orderId);
  for (auto [pile, inventory] : _clientsCanPutStorages) {
    if (inventory.InventoryComponent->InventoryId() != moneyStorageId) continue;
    // A refusal changes nothing: the customer keeps its register tag and stays in the filter for
    // the next activation.
    if (TrySendClientToPay(client, pile, order.cashRegisterRewardResourceTypeId,
                           order.cashRegisterRewardResourceAmount)) {
      // Together with the reward target just set, this takes the customer out of `_clients`, so it
      // is not sent to pay twice.
      client.Remove<mechanic::ClientHasCashRegisterTargetTag>();
      client.Get<VisitedCashierTag>();
    }
  }
}

}  // namespace npc
