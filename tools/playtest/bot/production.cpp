/*
 * Works out what the building still needs from each chain and picks the errand that moves it
 * along: mine, feed the machine, fetch the product, deliver. The chains are read once, when the
 * object is made, so a Production serves for one decision and is out of date after the next frame.
 * Carried goods, in contrast, are looked up on the back each time. Lacking amounts are set against
 * what is carried, ready and queued, so that nothing is ordered twice.
 */
#include "tools/playtest/bot/production.h"

#include <algorithm>

#include "game/states/ids.h"
#include "mechanic/resources/inventory.h"

namespace playtest {
namespace {

constexpr int kLoadWorthAWalk = 5;  // units
constexpr int kLongestWait = 10;    // in units made
constexpr int kMoneyPerLog = 5;

int Carried(int type) { return Back().ResourceAmountOfType(type); }

int RoomAt(ecs::Entity storage) { return RoomIn(mechanic::InventoryOf(storage)); }

// How much more must go into the machine for `lacking` products.
Wide Shortfall(const Chain& chain, int lacking) {
  // With 12 lacking, 2 carried, 3 ready and 4 queued, 3 more must go in. A negative result means
  // that there is more than enough.
  return Wide{lacking} - Carried(chain.Product) - chain.Ready - chain.Queued;
}

Wide ToFetch(const Chain& chain) {
  // Limited by the free room on the back, so a full back gives zero or less and the callers pass
  // the chain over.
  return std::min(Wide{chain.LackingNow} - Carried(chain.Product), Wide{RoomIn(Back())});
}

Errand Fetching(const Chain& chain) {
  // The amount includes what is already carried. With 30 lacking, 2 carried and 4 ready it is 10,
  // so the bot waits for some more; with 20 ready it is 22; with 6 lacking it is 6.
  const Wide wanted =
      std::min<Wide>(chain.LackingNow, std::max<Wide>(Wide{Carried(chain.Product)} + chain.Ready, kLongestWait));
  return Collect(chain.Output, chain.Product, Narrowed(wanted));
}

}  // namespace

std::optional<Errand> Production::PutDown() const {
  if (auto errand = Feed()) return errand;
  if (auto errand = Deliver()) return errand;
  // More than a third full counts as cluttered. Multiplying avoids rounding: of a capacity of 20,
  // 7 units are too many and 6 are not.
  const bool isCluttered = 3 * Wide{Back().ResourceAmount()} > Back().GetMaxCapacityWithUpgrades();
  return isCluttered ? std::optional(Sell()) : std::nullopt;
}

std::optional<Errand> Production::AwaitProducts(int atLeast) const {
  for (const Chain& chain : _chains) {
    // The demand shrinks to what can be fetched: if 5 are asked for but 3 are lacking, 3 ready or
    // queued are enough.
    if (chain.IsOpen() && ToFetch(chain) > 0 &&
        Wide{chain.Ready} + chain.Queued >= std::min<Wide>(atLeast, ToFetch(chain)))
      return Fetching(chain);
  }
  return std::nullopt;
}

Errand Production::Earn(int amount) const {
  // Rounds up, so 12 money takes 3 logs, and stops at one full back; a larger sum needs several
  // errands.
  const Wide logs =
      std::min<Wide>((Wide{amount} + kMoneyPerLog - 1) / kMoneyPerLog, Back().GetMaxCapacityWithUpgrades());
  if (Back().ResourceAmount() >= logs) return Sell();
  for (const Chain& chain : _chains) {
    // Only what exceeds the need of all stages may be sold, or the building would lose its own
    // material.
    const Wide spare = Wide{chain.Ready} - chain.LackingInAll;
    if (chain.IsOpen() && spare >= kLoadWorthAWalk) return Collect(chain.Output, chain.Product, Narrowed(spare));
  }
  return Mine(IdOf(game::ResourceTypesEnum::Wood), Narrowed(logs));
}

// Fills up on the way with whatever else is ready.
std::optional<Errand> Production::Deliver() const {
  const auto isCarried = [](const Chain& chain) { return chain.LackingNow > 0 && Carried(chain.Product) > 0; };
  if (!IsShown(Site()) || std::ranges::none_of(_chains, isCarried)) return std::nullopt;
  // Topping up ends by itself, as each load leaves less room and Fetch gives nothing when no chain
  // has a load worth it.
  if (RoomIn(Back()) >= kLoadWorthAWalk) {
    if (auto errand = Fetch(/*isInAHurry=*/false)) return errand;
  }
  return Unload(Site());
}

std::optional<Errand> Production::Feed() const {
  for (const Chain& chain : _chains) {
    if (!chain.IsOpen() || Shortfall(chain, chain.LackingInAll) <= 0) continue;
    // A shortfall of 3 asks for 3 and one of 20 for 5. If the present stage is covered but a later
    // one isn't, the clamp lifts the figure to 1, so any carried unit will do.
    const Wide wanted = std::clamp<Wide>(Shortfall(chain, chain.LackingNow), 1, kLoadWorthAWalk);
    const int carried = Carried(chain.Raw);
    // A smaller load goes too when the back is full, since it can't grow.
    const bool isWorthAWalk = carried >= wanted || (carried > 0 && RoomIn(Back()) == 0);
    if (isWorthAWalk && RoomAt(chain.Input) >= std::min(carried, kLoadWorthAWalk)) return Unload(chain.Input);
  }
  return std::nullopt;
}

std::optional<Errand> Production::Fetch(bool isInAHurry) const {
  const Chain* best = nullptr;
  for (const Chain& chain : _chains) {
    if (!chain.IsOpen() || ToFetch(chain) <= 0 || chain.Ready == 0) continue;
    // Three reasons to go now: the load is as big as it can get, the full output holds no more, or
    // there are at least 5 and either haste or an empty queue makes waiting pointless.
    const bool isWorthAWalk = chain.Ready >= ToFetch(chain) || RoomAt(chain.Output) == 0 ||
                              ((isInAHurry || chain.Queued == 0) && chain.Ready >= kLoadWorthAWalk);
    if (isWorthAWalk && (best == nullptr || chain.Ready > best->Ready)) best = &chain;
  }
  return best != nullptr ? std::optional(Fetching(*best)) : std::nullopt;
}

// The shallowest material first, as it shows results soonest. While at it, the bot mines for the later stages too.
std::optional<Errand> Production::Supply() const {
  const Chain* best = nullptr;
  for (const Chain& chain : _chains) {
    const Wide shortfall = Shortfall(chain, chain.LackingNow);
    // The input needs room for a load worth the walk, or for the whole shortfall if that is
    // smaller.
    if (!chain.IsOpen() || shortfall <= 0 || RoomAt(chain.Input) < std::min<Wide>(shortfall, kLoadWorthAWalk)) continue;
    if (best == nullptr || chain.Depth < best->Depth) best = &chain;
  }
  if (best == nullptr) return ClearJam();
  // The choice rests on the present stage, but the amount covers all stages, up to the room in the
  // input.
  return Mine(best->Raw, Narrowed(std::min<Wide>(Shortfall(*best, best->LackingInAll), RoomAt(best->Input))));
}

// The furnace's materials share one input, so one whose output is full can keep the others out.
std::optional<Errand> Production::ClearJam() const {
  for (const Chain& blocker : _chains) {
    const auto isKeptOut = [&](const Chain& chain) {
      return chain.Input == blocker.Input && chain.Raw != blocker.Raw && Shortfall(chain, chain.LackingNow) > 0;
    };
    // Queued material with a full output marks the blocker. Taking its finished products lets it
    // work on and free the shared input.
    if (blocker.Queued > 0 && RoomAt(blocker.Output) == 0 && std::ranges::any_of(_chains, isKeptOut))
      return Collect(blocker.Output, blocker.Product, blocker.Ready);
  }
  return std::nullopt;
}

}  // namespace playtest
