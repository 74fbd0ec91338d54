/*
 * Lists what can be bought, in what order it matters, and how to buy it. Purchases are either
 * zones, paid for by unloading at them, or upgrades, bought with a tap in a store. The table of
 * wares links each upgrade to its store and to the lesson that must come before it, and
 * Purchase::IsOnOffer, the store opener and the ad search all go by it. Prices and levels are read
 * when a Purchase is made, so a list should be used promptly and not kept over frames.
 */
#include "tools/playtest/bot/shopping.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/ui/button.h"
#include "game/hud/upgrade_buttons.h"
#include "mechanic/upgrades/store.h"
#include "mechanic/upgrades/upgrade_button.h"
#include "mechanic/upgrades/upgrades_data.h"
#include "mechanic/zones/unlockable.h"
#include "tools/playtest/bot/hand.h"
#include "tools/playtest/bot/lessons.h"
#include "tools/playtest/bot/sight.h"
#include "tools/playtest/bot/walking.h"

namespace playtest {
namespace {

using game::UpgradeTypes;
using mechanic::ShopType;
using tutorial::StepId;

// Metres.
constexpr float kTableReach = 0.3F;
// Well beyond kTableReach, so that coming back counts as a new arrival.
constexpr float kStepBack = 2.2F;
constexpr engine::Vec3 kBeforeMachine(0, 0, -2.5F);

struct Ware {
  UpgradeTypes Upgrade;
  ShopType Store;
  StepId After;  // a new player doesn't think of it, or can't have it, until this step is done
};

// UpgradesOnOffer keeps this order among equal prices, so a row placed higher wins a tie.
constexpr auto kWares = std::to_array<Ware>({
    {UpgradeTypes::PlayerCapacityUpgradeId, ShopType::OfficeManShop, StepId::VisitUpgradesTable},
    {UpgradeTypes::PlayerInteractionSpeedUpgradeId, ShopType::OfficeManShop, StepId::VisitUpgradesTable},
    {UpgradeTypes::WoodCutterCapacity, ShopType::WoodCutterUpgradeShop, StepId::HireHelper},
    {UpgradeTypes::WoodCutterSpeed, ShopType::WoodCutterUpgradeShop, StepId::UpgradeWoodCutterCapacity},
    {UpgradeTypes::CementMixerSpeed, ShopType::CementMixerUpgradeShop, StepId::PutCementToBuildingSite},
    {UpgradeTypes::CementMixerCapacity, ShopType::CementMixerUpgradeShop, StepId::PutCementToBuildingSite},
    {UpgradeTypes::FurnaceSpeed, ShopType::FurnaceUpgradeShop, StepId::PutGlassToBuildingSite},
    {UpgradeTypes::FurnaceCapacity, ShopType::FurnaceUpgradeShop, StepId::PutGlassToBuildingSite},
    {UpgradeTypes::CarrierCapacityUpgradeId, ShopType::OfficeManShop, StepId::VisitUpgradesTable},
    {UpgradeTypes::CarrierInteractionSpeedUpgradeId, ShopType::OfficeManShop, StepId::VisitUpgradesTable},
    {UpgradeTypes::CarrierSpeedUpgradeId, ShopType::OfficeManShop, StepId::VisitUpgradesTable},
    {UpgradeTypes::MinesUpgradeId, ShopType::OfficeManShop, StepId::UnlockFurnace},
});

// Dereferences the search result directly, so an upgrade passed in here must have a row in the
// table.
const Ware& WareOf(UpgradeTypes upgrade) { return *std::ranges::find(kWares, upgrade, &Ware::Upgrade); }

bool IsForCarriers(UpgradeTypes upgrade) {
  // Tests a range of the enum, so the carrier upgrades have to stay next to each other there.
  return upgrade >= UpgradeTypes::CarrierCapacityUpgradeId && upgrade <= UpgradeTypes::CarrierSpeedUpgradeId;
}

int LevelOf(UpgradeTypes upgrade) { return mechanic::UpgradesData::GetCurrentLevel(IdOf(upgrade)); }

// The table's zone, or the bubble over a machine.
ecs::Entity DoorOf(ShopType store) {
  // The result can be null if no bubble leads to the store; IsOnOffer passes it to IsShown before
  // an upgrade is offered.
  if (store == ShopType::OfficeManShop) return All<mechanic::UpgradeStore>().First();
  for (auto [bubble, button] : All<mechanic::OpenUpgradeScreenButton>()) {
    if (button.ShopType == store) return bubble;
  }
  return {};
}

// Null until its store has been opened for the first time.
const mechanic::UpgradeButtonComponent* FindButton(UpgradeTypes upgrade) {
  for (auto [entity, row] : All<mechanic::UpgradeButton>()) {
    if (row.UpgradeId == IdOf(upgrade)) return &*row.Button;
  }
  return nullptr;
}

// Runs a frame or a tap towards having the store open.
class StoreOpener {
 public:
  explicit StoreOpener(ShopType store) : _store(store) {}

  void operator()(Hand& hand) {
    const ecs::Entity door = DoorOf(_store);
    if (_store == ShopType::OfficeManShop) {
      // The table opens by arrival alone, so there is no tap on this branch.
      StepOnPad(hand, frame::PositionOf(door));
    } else if (!WalkTowards(hand, engine::Flat(frame::PositionOf(door)) + kBeforeMachine, 0, 1)) {
      const auto& bubble = frame::ObjectOf(door).RequireComponent<game::OpenUpgradeScreenButtonComponent>();
      // A failed tap runs no frame, so the hand rests to let the game move on until the bubble can
      // be tapped.
      if (!hand.TryTap(bubble.button->Owner())) hand.Rest();
    }
  }

 private:
  // The store opens only for somebody who arrives, so whoever stands there already steps off first.
  void StepOnPad(Hand& hand, engine::Vec3 pad) {
    const engine::Vec3 goal = _isSteppingOff ? pad + kStepBack * engine::kRight : pad;
    // Reaching either goal switches to the other. Somebody already on the pad is sent 2.2 metres
    // to the side and then back, and this repeats for as long as the store stays shut.
    if (!WalkTowards(hand, goal, 0, kTableReach)) _isSteppingOff = !_isSteppingOff;
  }

  ShopType _store;
  // Lives on between calls because the errand's closure owns the opener; a fresh opener for each
  // frame would forget which way it was going.
  bool _isSteppingOff = false;
};

void AddMissing(std::vector<Purchase>& list, const Purchase& purchase) {
  const auto isSame = [&](const Purchase& other) {
    // Both fields are compared because each kind of purchase leaves the other field at its
    // default.
    return other.Zone == purchase.Zone && other.Upgrade == purchase.Upgrade;
  };
  if (std::ranges::none_of(list, isSame)) list.push_back(purchase);
}

}  // namespace

Purchase Purchase::Of(ecs::Entity zone) {
  // The remaining cost, so what has already been paid into the zone is no longer counted.
  return {.Zone = zone, .Price = zone.Get<mechanic::UnlockProgress>().Progress->GetRemainingCost()};
}

Purchase Purchase::Of(UpgradeTypes upgrade) {
  return {.Zone = {},
          .Upgrade = upgrade,
          .Price = mechanic::UpgradesData::GetPriceForLevel(IdOf(upgrade), LevelOf(upgrade))};
}

bool Purchase::IsOnOffer() const {
  if (!Zone.IsNull()) return IsShown(Zone);
  const Ware& ware = WareOf(Upgrade);
  // The speed upgrade for the woodcutter stays out until his capacity has been raised once.
  const bool isHidden = Upgrade == UpgradeTypes::WoodCutterSpeed && LevelOf(UpgradeTypes::WoodCutterCapacity) == 0;
  // A negative price rules the upgrade out, while a price of zero is still an offer.
  return Price >= 0 && !isHidden && IsTaught(ware.After) && IsShown(DoorOf(ware.Store));
}

std::vector<Purchase> Necessities(const std::vector<Chain>& chains, bool ofAllStages) {
  std::vector<Purchase> list;
  // The site's own zone leads the list, and NextNecessity looks at the first entry alone, so this
  // order decides what is saved for.
  if (const ecs::Entity zone = UnlockZoneOf(Site()); !zone.IsNull()) list.push_back(Purchase::Of(zone));
  for (const Chain& chain : chains) {
    // With ofAllStages the list covers later stages too, which Shop uses to hold money back.
    if ((ofAllStages ? chain.LackingInAll : chain.LackingNow) == 0) continue;
    if (const ecs::Entity zone = UnlockZoneOf(chain.Machine); !zone.IsNull()) AddMissing(list, Purchase::Of(zone));
    // The mines level must be at least the chain's depth: depth 2 at level 1 calls for the
    // upgrade. It is listed once, at the price of the next level, even if several levels are
    // missing.
    if (chain.Depth > LevelOf(UpgradeTypes::MinesUpgradeId))
      AddMissing(list, Purchase::Of(UpgradeTypes::MinesUpgradeId));
  }
  return list;
}

std::vector<Purchase> UpgradesOnOffer() {
  std::vector<Purchase> list;
  for (const Ware& ware : kWares) {
    const Purchase purchase = Purchase::Of(ware.Upgrade);
    if (purchase.IsOnOffer()) list.push_back(purchase);
  }
  // Cheapest first, which Shop relies on when it takes the front of the list.
  std::ranges::stable_sort(list, {}, &Purchase::Price);
  return list;
}

std::vector<Purchase> Comforts(bool takesAds) {
  std::vector<Purchase> list = UpgradesOnOffer();
  std::erase_if(list, [takesAds](const Purchase& offer) {
    // The mines upgrade is left to Necessities. Carrier upgrades drop out for a bot that takes no
    // ads.
    return offer.Upgrade == UpgradeTypes::MinesUpgradeId || (!takesAds && IsForCarriers(offer.Upgrade));
  });
  return list;
}

std::optional<Purchase> FindAdOffer() {
  for (const Purchase& purchase : Comforts(/*takesAds=*/true)) {
    // An ad offer counts just in the store that is open now, so nobody walks to a store for the
    // sake of an ad.
    if (OpenPopup() != static_cast<int>(WareOf(purchase.Upgrade).Store)) continue;
    const mechanic::UpgradeButtonComponent* row = FindButton(purchase.Upgrade);
    // The price is not checked here; an active ad icon on a button that can be pressed is what
    // makes the offer.
    if (row != nullptr && row->adIcon->Owner().IsActive() && row->button->IsInteractable()) return purchase;
  }
  return std::nullopt;
}

Errand Buy(const Purchase& purchase) {
  if (!purchase.Zone.IsNull()) return Unload(purchase.Zone);
  const UpgradeTypes upgrade = purchase.Upgrade;
  const ShopType store = WareOf(upgrade).Store;
  // The level is captured when the errand is made and serves as the mark to beat: bought at level
  // 2, it ends when level 3 is seen. The mutable opener keeps its state from call to call.
  const auto pursue = [upgrade, store, level = LevelOf(upgrade), open = StoreOpener(store)](Hand& hand) mutable {
    if (LevelOf(upgrade) > level) return false;
    if (OpenPopup() != static_cast<int>(store)) {
      open(hand);
    } else if (const auto* row = FindButton(upgrade); row == nullptr || !hand.TryTap(row->button->Owner())) {
      hand.Rest();
    }
    return true;
  };
  return {fmt::format("buy {}", engine::EnumName(upgrade)), pursue, static_cast<int>(store)};
}

Errand VisitTable() {
  static constexpr int kStore = static_cast<int>(ShopType::OfficeManShop);
  const auto pursue = [open = StoreOpener(ShopType::OfficeManShop)](Hand& hand) mutable {
    // Having the store open is the whole aim, so the errand ends without a purchase, and at once
    // if it is open already.
    if (OpenPopup() == kStore) return false;
    open(hand);
    return true;
  };
  return {"visit the table", pursue, kStore};
}

}  // namespace playtest
