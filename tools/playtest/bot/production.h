// Getting the building built: what to mine, feed, fetch and deliver next. Each choice gives nothing if it has no
// errand worth the walk.
#pragma once

#include <optional>
#include <vector>

#include "tools/playtest/bot/errands.h"
#include "tools/playtest/bot/sight.h"

namespace playtest {

class Production {
 public:
  const std::vector<Chain>& AllChains() const { return _chains; }

  // Takes what is on the back to where it is of use, or to the grinder if it is in the way.
  std::optional<Errand> PutDown() const;

  // Fetches a full load, all that the stage lacks, or all that there is going to be. In a hurry, a handful will do.
  std::optional<Errand> Fetch(bool isInAHurry) const;

  // Mines for a machine that would otherwise run dry.
  std::optional<Errand> Supply() const;

  // Waits at a machine that is making that many of what the stage lacks.
  std::optional<Errand> AwaitProducts(int atLeast) const;

  // Makes money at the grinder, from spare products if there are any.
  Errand Earn(int amount) const;

 private:
  std::optional<Errand> Deliver() const;
  std::optional<Errand> Feed() const;
  std::optional<Errand> ClearJam() const;

  std::vector<Chain> _chains = Chains();
};

}  // namespace playtest
