/*
 * Decides what the bot does next by trying sources of errands in a fixed order and taking the
 * first that answers. Choose takes a new Production for each decision, so the decision rests on
 * one view of the chains. Lessons come first, then hiring, clearing the back, nearby money and
 * shopping; what remains is either saving for a needed purchase or work on the building. The
 * private timestamps space out ads, market visits and shopping trips across decisions, so one
 * Planner has to live through the whole session.
 */
#include "tools/playtest/bot/planner.h"

#include "game/transform/grinder.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/storage_roles.h"
#include "mechanic/zones/npc_records.h"
#include "monetization/ads/ads_facade.h"
#include "tools/playtest/bot/hand.h"
#include "tools/playtest/bot/hiring.h"
#include "tools/playtest/bot/lessons.h"
#include "tools/playtest/bot/production.h"
#include "tools/playtest/player.h"

namespace playtest {
namespace {

// Seconds.
constexpr double kBetweenMarketVisits = 100;
constexpr double kJustNow = 8;
constexpr double kPatience = 24;  // for the building to grow
constexpr double kAtTheRegister = 10;
constexpr double kBetweenShoppingTrips = 90;
constexpr double kBetweenAds = 60;

constexpr float kOnTheWay = 9;       // metres
constexpr int kWorthWaitingFor = 5;  // units
constexpr int kMoneyWorthADetour = 15;

// The nearest pile of money that is close by and worth going to.
std::optional<Errand> PickUpMoney() {
  const auto isWorthIt = [](ecs::Entity pile) {
    // The grinder's pile is worth going to from a single unit, while any other pile needs 15.
    const int least = pile.Has<game::GrinderMoneyStorageTag>() ? 1 : kMoneyWorthADetour;
    return IsShown(pile) && DistanceTo(frame::PositionOf(pile)) < kOnTheWay &&
           mechanic::InventoryOf(pile).Has(IdOf(game::ResourceTypesEnum::Money), least);
  };
  const ecs::Entity pile = frame::Nearest(All<mechanic::EmployeesCanTakeTag, mechanic::ResourceInventory>(),
                                          frame::PositionOf(FindPlayer()), isWorthIt);
  // Piles are collected just while the player is at depth zero.
  return PlayerDepth() == 0 && !pile.IsNull() ? std::optional(CollectMoney(pile)) : std::nullopt;
}

std::optional<Purchase> NextNecessity(const Production& production) {
  if (auto asked = PurchaseOfLesson()) return asked;
  const std::vector<Purchase> needed = Necessities(production.AllChains(), /*ofAllStages=*/false);
  // Only the first necessity is considered. If it isn't on offer yet, the later ones wait rather
  // than being bought out of order.
  return !needed.empty() && needed.front().IsOnOffer() ? std::optional(needed.front()) : std::nullopt;
}

}  // namespace

Errand Planner::Choose() {
  const Production production;
  // Taken before any early return, so that a new piece restarts the clock even when a lesson or a
  // hire wins the choice.
  const double sinceLastPiece = SinceLastPiece();
  if (auto errand = FollowLesson(production)) return *errand;
  if (const auto kind = WhomToHire(production.AllChains(), WouldWatchAnAd())) return ForAnAd(Hire(*kind));
  // With a popup already open, shopping moves ahead of the errands that would walk away from it.
  // Otherwise it waits until the back and the nearby money are dealt with.
  if (OpenPopup()) {
    if (auto errand = Shop(production)) return *errand;
  }
  if (auto errand = production.PutDown()) return *errand;
  if (auto errand = PickUpMoney()) return *errand;
  if (auto errand = Shop(production)) return *errand;
  if (const auto needed = NextNecessity(production)) return SaveUp(production, needed->Price);
  return Work(production, sinceLastPiece);
}

// While the building is growing, the machines come first. Once it has stood still for a while, the next piece does.
Errand Planner::Work(const Production& production, double sinceLastPiece) {
  // Three phases follow from the age of the last piece. Under 8 seconds supply is tried first; up
  // to 24 finished goods are fetched before supplying; beyond that the bot fetches smaller loads,
  // waits for 5 units before it mines, and skips the market.
  const bool isInAHurry = sinceLastPiece > kPatience;
  std::optional<Errand> errand = sinceLastPiece < kJustNow ? production.Supply() : std::nullopt;
  if (!errand) errand = production.Fetch(isInAHurry);
  if (!errand && isInAHurry) errand = production.AwaitProducts(kWorthWaitingFor);
  if (!errand) errand = production.Supply();
  if (!errand && !isInAHurry) errand = VisitMarket();
  if (!errand) errand = production.AwaitProducts(1);
  // The last resort, so that there is always an errand to return.
  return errand.value_or(Wait(1));
}

double Planner::SinceLastPiece() {
  // Any difference in the count restarts the clock, a drop included, as when a new building has
  // fewer pieces.
  if (std::exchange(_pieces, CountBuiltPieces()) != CountBuiltPieces()) _lastPiece = Now();
  return Now() - _lastPiece;
}

// Nobody watches one after another.
bool Planner::WouldWatchAnAd() const {
  return TakesAds && Now() >= _lastAd + kBetweenAds && monetization::UAdsFacade::RewardedAvailable();
}

Errand Planner::ForAnAd(Errand errand) {
  // The interval runs from the choice of the errand, not from the end of the ad, and a hire
  // restarts it even if it is free.
  _lastAd = Now();
  return errand;
}

// A comfort is bought only with money that the building won't need.
std::optional<Errand> Planner::Shop(const Production& production) {
  const auto needed = NextNecessity(production);
  if (needed && needed->Price <= Money()) return Buy(*needed);

  Wide spare = Money();
  // Necessities of all stages are set aside first. With 500 in hand and 300 and 150 still to pay,
  // 50 is spare, so a comfort for 60 has to wait.
  for (const Purchase& later : Necessities(production.AllChains(), /*ofAllStages=*/true)) spare -= later.Price;
  const std::vector<Purchase> comforts = Comforts(TakesAds);
  // An open popup lifts the interval between trips, since no walk is needed to start one.
  const bool isTime = OpenPopup() || Now() >= _lastShopping + kBetweenShoppingTrips;
  // The comforts are sorted by price, so if the first is too dear, all are.
  if (isTime && !comforts.empty() && comforts.front().Price <= spare) {
    _lastShopping = Now();
    return Buy(comforts.front());
  }

  const auto offer = WouldWatchAnAd() ? FindAdOffer() : std::nullopt;
  return offer ? std::optional(ForAnAd(Buy(*offer))) : std::nullopt;
}

std::optional<Errand> Planner::VisitMarket() {
  if (Now() < _lastMarketVisit + kBetweenMarketVisits || !IsShown(All<mechanic::CashRegister>().First()))
    return std::nullopt;
  // Set just when the visit is really chosen; a hidden register doesn't use up the interval.
  _lastMarketVisit = Now();
  return AttendRegister(kAtTheRegister);
}

std::optional<Errand> Planner::WatchAdForMoney() {
  if (!WouldWatchAnAd()) return std::nullopt;
  return ForAnAd({"watch an ad for money", [](Hand& hand) {
                    hand.TryTap("ExtraMoney");
                    // One attempt and the errand is over, whether or not the button could be
                    // tapped.
                    return false;
                  }});
}

Errand Planner::SaveUp(const Production& production, int price) {
  if (auto errand = WatchAdForMoney()) return *errand;
  if (auto errand = VisitMarket()) return *errand;
  // Choose gets here after Shop has turned down the same necessity for lack of money, so the
  // difference is positive.
  return production.Earn(Narrowed(Wide{price} - Money()));
}

}  // namespace playtest
