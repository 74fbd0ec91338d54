// What the bot spends money on, and how it gets to a store and buys there.
#pragma once

#include <optional>
#include <vector>

#include "game/states/ids.h"
#include "tools/playtest/bot/errands.h"

namespace playtest {

struct Chain;

// An unlock zone to pay off, or the next level of an upgrade.
struct Purchase {
  ecs::Entity Zone;
  game::UpgradeTypes Upgrade{};
  int Price = 0;

  static Purchase Of(ecs::Entity zone);
  static Purchase Of(game::UpgradeTypes upgrade);

  // It can be had now by whoever has the money.
  bool IsOnOffer() const;
};

// What the building can't be finished without, in the order of need: for its current stage, or for all that are left.
std::vector<Purchase> Necessities(const std::vector<Chain>& chains, bool ofAllStages);

// Cheapest first.
std::vector<Purchase> UpgradesOnOffer();

// Those of them that only make the work quicker. Without ads there are no carriers to speak of, so none of theirs.
std::vector<Purchase> Comforts(bool takesAds);

// Of the comforts, one that the open store would give for an ad.
std::optional<Purchase> FindAdOffer();

Errand Buy(const Purchase& purchase);

// Steps up to the table, which opens its store.
Errand VisitTable();

}  // namespace playtest
