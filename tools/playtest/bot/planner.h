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
  static constexpr double kFirstMarketVisit = 90;  // customers must come first

  std::optional<Errand> Shop(const Production& production) const;
  std::optional<Errand> VisitMarket();
  std::optional<Errand> WatchAdForMoney();
  Errand SaveUp(const Production& production, int price);

  // Real seconds.
  double _nextMarketVisit = kFirstMarketVisit;
  double _nextMoneyAd = 0;
};

}  // namespace playtest
