// Choosing the next errand, as a sensible player would.
#pragma once

#include <optional>

#include "tools/playtest/bot/errands.h"
#include "tools/playtest/bot/shopping.h"

namespace playtest {

class Production;

class Planner {
 public:
  bool TakesAds = true;

  Errand Choose();

 private:
  double SinceLastDelivery(const Production& production);
  std::optional<Errand> Shop(const Production& production) const;
  std::optional<Errand> VisitMarket();
  std::optional<Errand> WatchAdForMoney();
  Errand SaveUp(const Production& production, int price);

  // Real seconds.
  double _lastMarketVisit = 0;
  double _nextMoneyAd = 0;
  double _lastDelivery = 0;
  int _lacking = 0;  // units, since then
};

}  // namespace playtest
