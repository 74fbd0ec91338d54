/*
 * Registers the customers' config and components with the engine's type registry and adds
 * CheckMarkets as a content rule; a new component type of this kind has to join the list.
 */
#include "npc/clients/types.h"

#include "engine/content/registry.h"
#include "npc/clients/cash_register.h"
#include "npc/clients/client.h"
#include "npc/clients/clients_config.h"
#include "npc/clients/market_rules.h"
#include "npc/clients/money_piles.h"
#include "npc/clients/spawning.h"
#include "npc/clients/waiting_line.h"

namespace npc {

void RegisterClientTypes(engine::TypeRegistry& types) {
  types.AddAll<ClientsConfig, ClientComponent, ClientGait, ClientSpawnerComponent, ClientExitComponent,
               WaitingLineComponent, CashRegisterComponent, CashierComponent, MoneyPileAccessComponent>();
  types.AddRule(CheckMarkets);
}

}  // namespace npc
