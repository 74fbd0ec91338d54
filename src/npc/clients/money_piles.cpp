/*
 * Gives an entity access to a money storage that belongs to another object, and sends customers to
 * pay into a pile. The entity's records refer to the holder's inventory, stack and piles, so there
 * is no second store to keep in step.
 */
#include "npc/clients/money_piles.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "mechanic/resources/piles.h"
#include "mechanic/resources/stack.h"
#include "npc/clients/client.h"

namespace npc {

void MoneyPileAccessComponent::Describe(engine::Fields& fields) { fields("moneyStorage", moneyStorage); }

void MoneyPileAccessComponent::Validate(engine::ContentCheck& check) const {
  // Without the storage there is no holder to examine.
  if (!check.ExpectSet(moneyStorage, *this, "moneyStorage")) return;
  const engine::SceneObject& holder = moneyStorage->Owner();
  check.Expect(holder.GetComponent<mechanic::IResourceStorage>() != nullptr &&
                   holder.GetComponent<mechanic::IResourceStorageVisualization>() != nullptr,
               *this, "the money storage needs a stack and piles");
}

void MoneyPileAccessComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  const engine::SceneObject& holder = moneyStorage->Owner();
  entity.Set(mechanic::ResourceInventory{moneyStorage});
  // Relies on the holder having the stack and the piles that validation asks for.
  entity.Set(mechanic::ResourceStorage{holder.RequireComponent<mechanic::IResourceStorage>()});
  entity.Set(
      mechanic::ResourceStorageVisualization{holder.RequireComponent<mechanic::IResourceStorageVisualization>()});
}

bool TrySendClientToPay(ecs::Entity client, ecs::Entity pile, int resourceTypeId, int amount) {
  // Room for the whole amount is required before anything changes: with space for 4, a payment of
  // 5 is refused and the customer keeps its present target.
  if (!mechanic::InventoryOf(pile).HasSpaceFor(resourceTypeId, amount)) return false;
  SendClientTo(client, pile);
  client.Set(mechanic::ClientHasRewardTarget{.AmountToPut = amount, .RewardResourceTypeId = resourceTypeId});
  return true;
}

}  // namespace npc
