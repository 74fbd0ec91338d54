/*
 * Checks before play that a level can serve the orders of its customer spawners. The orders are
 * first reduced to the sets of resource types that customers take and pay with. Those sets are
 * then held against the customer prefabs, the stalls, the registers and their piles, and the
 * sources that refill the stalls. Each spawner is checked on its own against the whole hierarchy
 * under its root, so two spawners with different orders both make demands on the same stalls.
 */
#include "npc/clients/market_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/content/check.h"
#include "mechanic/transfer/sources.h"
#include "npc/clients/cash_register.h"
#include "npc/clients/spawning.h"
#include "npc/clients/waiting_line.h"

namespace npc {
namespace {

// The resource types that pass through a customer's hands.
struct Trade {
  std::set<int> Goods;
  std::set<int> StallMoney;
  std::set<int> RegisterMoney;
};

Trade TradeOf(const ClientsConfig& config) {
  Trade trade;
  for (const OrderParameters& order : config.orderVariants) {
    for (const OrderStepParameters& step : order.orderSteps) {
      trade.Goods.insert(step.requiredResourceTypeId);
      // A step without a reward ends at the stall, so its money type must not make a pile
      // necessary.
      if (step.rewardResourceAmount > 0) trade.StallMoney.insert(step.rewardResourceTypeId);
    }
    trade.RegisterMoney.insert(order.cashRegisterRewardResourceTypeId);
  }
  return trade;
}

template <class T>
std::vector<T*> AllIn(const engine::SceneObject& level) {
  // Inactive objects are searched too, so a stall that starts switched off is held to the same
  // rules.
  return level.GetComponentsInChildren<T>(engine::Search::IncludeInactive);
}

void ExpectAccepted(engine::ContentCheck& check, const mechanic::InventoryComponent& inventory,
                    const std::set<int>& types) {
  // An empty set asks for nothing and passes.
  for (const int type : types) {
    check.Expect(inventory.HasSkillToGather(type), inventory, fmt::format("orders need it to hold resource {}", type));
  }
}

void CheckCustomer(engine::ContentCheck& check, const engine::SceneObject& customer, const Trade& trade) {
  const auto* basket = customer.GetComponent<mechanic::InventoryComponent>();
  const bool isWhole = basket != nullptr && customer.GetComponent<frame::ViewElement>() != nullptr &&
                       customer.GetComponent<ClientComponent>() != nullptr;
  // The checks below read the basket, so they cannot go on without one.
  if (!check.Expect(isWhole, customer, "a customer needs a ViewElement, a ClientComponent and an inventory")) return;
  // Many customers come from one prefab, and a fixed id would be the same for all of them.
  check.Expect(!basket->useFixedId && !basket->isCarrier && !basket->shouldSaveInventory, *basket,
               "a customer's inventory needs a generated id, and is not saved");
  // One basket carries the goods and both kinds of money, so it must accept all three sets.
  for (const auto* types : {&trade.Goods, &trade.StallMoney, &trade.RegisterMoney}) {
    ExpectAccepted(check, *basket, *types);
  }
}

// For a stall or a register: somewhere to wait, and somewhere to pay.
void CheckCounter(engine::ContentCheck& check, const engine::SceneObject& counter, const std::set<int>& money) {
  check.Expect(counter.GetComponent<WaitingLineComponent>() != nullptr, counter, "customers need a waiting line here");
  // When no order pays here, a waiting line is enough and the pile is not looked at.
  if (money.empty()) return;
  const auto* reference = counter.GetComponent<mechanic::ReferenceToMoneyStorageComponent>();
  if (!check.Expect(reference != nullptr, counter, "customers need a money storage here")) return;
  const mechanic::InventoryComponent* pile = mechanic::ExpectInventory(check, *reference, reference->moneyStorageId);
  if (pile == nullptr) return;
  // The tag must be on the pile itself, because payments go only to storages that carry it.
  check.Expect(pile->Owner().GetComponent<mechanic::ClientsCanPutTagComponent>() != nullptr, *pile,
               "customers may not put their money here");
  ExpectAccepted(check, *pile, money);
}

bool RestocksStall(engine::ContentCheck& check, const mechanic::ResourceSourceComponent& source, int goods) {
  const auto* reference = source.Owner().GetComponent<mechanic::ReferenceToResourceStorageComponent>();
  // The null test comes last but still before the reference is used. A source that does not spawn
  // by itself does not count, as the stall could then stay empty.
  if (source.spawnedResourceTypeId != goods || !source.autoSpawnEnabled || reference == nullptr) return false;
  const mechanic::InventoryComponent* stock = mechanic::ExpectInventory(check, *reference, reference->storageId);
  // One storage must accept the goods, let sources put them in and let customers take them out;
  // the three spread over different objects would not help.
  return stock != nullptr && stock->HasSkillToGather(goods) &&
         stock->Owner().GetComponent<mechanic::ClientsCanTakeTagComponent>() != nullptr &&
         stock->Owner().GetComponent<mechanic::SpawnersCanPutTagComponent>() != nullptr;
}

void CheckMarket(engine::ContentCheck& check, const engine::SceneObject& level, const ClientSpawnerComponent& spawner) {
  const Trade trade = TradeOf(*spawner.clientsConfig);
  for (const auto& variant : spawner.clientVariantsPrefabs) CheckCustomer(check, variant->Root(), trade);
  // Every stall must take every type of stall money, since customers choose a stall by its goods
  // and not by what its pile accepts.
  for (const auto* stall : AllIn<mechanic::ClientsCanTakeTagComponent>(level)) {
    CheckCounter(check, stall->Owner(), trade.StallMoney);
  }
  for (const auto* till : AllIn<CashRegisterComponent>(level)) CheckCounter(check, till->Owner(), trade.RegisterMoney);

  const auto sources = AllIn<mechanic::ResourceSourceComponent>(level);
  // One suitable source for each type is enough. If orders ask for types 1 and 2 and the sources
  // restock only 1, the error names 2.
  for (const int goods : trade.Goods) {
    const auto restocks = [&](const auto* source) { return RestocksStall(check, *source, goods); };
    check.Expect(std::any_of(sources.begin(), sources.end(), restocks), spawner,
                 fmt::format("resource {} is ordered, but no source restocks a stall with it", goods));
  }
  check.Expect(!AllIn<ClientExitComponent>(level).empty(), spawner, "customers have no exit");
}

}  // namespace

void CheckMarkets(engine::ContentCheck& check) {
  for (const engine::SceneObject* root : check.WholeRoots()) {
    for (const auto* spawner : AllIn<ClientSpawnerComponent>(*root)) {
      // The market check dereferences the settings, so a spawner without them is passed over.
      if (spawner->clientsConfig) CheckMarket(check, *root, *spawner);
    }
  }
}

}  // namespace npc
