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
  Errand Work(const Production& production, double sinceLastPiece);
  double SinceLastPiece();
  bool WouldWatchAnAd() const;
  Errand ForAnAd(Errand errand);
  std::optional<Errand> Shop(const Production& production);
  std::optional<Errand> VisitMarket();
  std::optional<Errand> WatchAdForMoney();
  Errand SaveUp(const Production& production, int price);

  // Real seconds.
  double _lastMarketVisit = 0;
  double _lastAd = 0;
  double _lastShopping = 0;
  double _lastPiece = 0;

  int _pieces = 0;  // of the building, when it last grew
};

}  // namespace playtest
