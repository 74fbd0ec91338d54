/*
 * Builds the errands as closures that are called again and again, each call doing a little and
 * saying whether there is more to do. What they have in common is walking to a place and then
 * resting the hand there, while the game itself moves the units. Places are read when an errand is
 * made, whereas the minable is looked for anew at each call.
 */
#include "tools/playtest/bot/errands.h"

#include <fmt/format.h>

#include "game/mining/aggro.h"
#include "game/mining/minable.h"
#include "game/stairs/depth.h"
#include "game/states/ids.h"
#include "game/transform/grinder.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/zones/npc_records.h"
#include "tools/playtest/bot/hand.h"
#include "tools/playtest/bot/sight.h"
#include "tools/playtest/bot/walking.h"
#include "tools/playtest/player.h"

namespace playtest {
namespace {

// Metres.
constexpr float kPadReach = 0.45F;
constexpr float kMinableReach = 0.5F;

// Seconds without a unit moving, after which the bot leaves a pad.
constexpr double kBriefPause = 0.6;
// Longer than the pause for unloading, so that a gap of up to 3 seconds between two units does not
// end a Collect.
constexpr double kMachinePause = 3;

// The test for being alive comes first, since the aggro target passed by IsMining need not be a
// minable that still stands, and the last test reads its component.
bool Yields(ecs::Entity minable, int rawType) {
  return game::IsAliveMinable(minable) && IsShown(minable) && game::AimPointOf(minable) &&
         minable.Get<game::MinableResource>().ResourceTypeIdToSpawn == rawType;
}

ecs::Entity NearestMinable(int rawType) {
  return frame::Nearest(All<game::MinableResource>(), frame::PositionOf(FindPlayer()),
                        [rawType](ecs::Entity minable) { return Yields(minable, rawType); });
}

bool IsMining(int rawType) {
  const auto* aggro = FindPlayer().Find<game::Aggro>();
  return aggro != nullptr && Yields(aggro->AggroTarget, rawType);
}

void Approach(Hand& hand, ecs::Entity minable) {
  const engine::Vec3 aim = game::AimPointOf(minable).value_or(engine::kZero);
  // The point to walk to lies below or above the aim point, at the height of the minable itself.
  const engine::Vec3 foot(aim.x, frame::PositionOf(minable).y, aim.z);
  // Once the walk has nothing left to do, the bot pushes straight at the aim point, which turns it
  // towards the minable.
  if (!WalkTowards(hand, foot, minable.Get<game::ResourceDepth>().Depth, kMinableReach)) PushTowards(hand, aim);
}

// A wall grows back only once the player has left its place.
void AwaitRegrowth(Hand& hand) {
  const int depth = PlayerDepth();
  // On the surface, at depth 0, it has already left the wall and only rests. Deeper down it goes
  // to the landing of its depth first.
  if (depth == 0 || !WalkTowards(hand, LandingOf(depth), depth, kPadReach)) hand.Rest();
}

// Walks to a place on the surface, and stands there until `pause` seconds have passed with the back and the wallet
// unchanged.
class Stay {
 public:
  Stay(engine::Vec3 place, double pause) : _place(place), _pause(pause) {}

  bool operator()(Hand& hand) {
    const std::pair belongings(Back().ResourceAmount(), Money());
    const bool isWalking = WalkTowards(hand, _place, 0, kPadReach);
    // Walking also resets the clock, so the pause counts from the arrival. With a pause of 0.6, a
    // last unit at 10.0 s ends the stay at about 10.6 s.
    if (isWalking || belongings != _belongings) _lastChange = Now();
    _belongings = belongings;
    if (!isWalking) hand.Rest();
    return Now() - _lastChange < _pause;
  }

 private:
  engine::Vec3 _place;
  double _pause;
  double _lastChange = Now();
  std::pair<int, int> _belongings;
};

// A full back counts as enough whatever it holds, because waiting for more of the type would never
// end.
bool HasEnough(int type, int amount) { return Back().Has(type, amount) || !Back().HasFreeSpace(1); }

std::string_view NameOf(int type) { return engine::EnumName(static_cast<game::ResourceTypesEnum>(type)); }

}  // namespace

Errand Mine(int rawType, int amount) {
  return {fmt::format("mine {}", NameOf(rawType)), [=](Hand& hand) {
            if (HasEnough(rawType, amount)) return false;
            // While the player's target already yields the type, the hand rests and no nearer
            // minable is sought, so the bot does not wander between two of them.
            if (IsMining(rawType)) {
              hand.Rest();
            } else if (const ecs::Entity minable = NearestMinable(rawType); !minable.IsNull()) {
              Approach(hand, minable);
            } else {
              AwaitRegrowth(hand);
            }
            return true;
          }};
}

Errand Unload(ecs::Entity zone) {
  return {"unload at " + frame::ObjectOf(zone).Path(), Stay(frame::PositionOf(zone), kBriefPause)};
}

Errand Sell() { return Unload(All<game::GrinderTag>().First()); }

Errand Collect(ecs::Entity zone, int type, int amount) {
  return {fmt::format("collect {}", NameOf(type)),
          [=, stay = Stay(frame::PositionOf(zone), kMachinePause)](Hand& hand) mutable {
            // The amount is tested first, so a satisfied errand ends at once without waiting out
            // the pause.
            return !HasEnough(type, amount) && stay(hand);
          }};
}

Errand CollectMoney(ecs::Entity zone) {
  return {"collect money at " + frame::ObjectOf(zone).Path(), Stay(frame::PositionOf(zone), kBriefPause)};
}

Errand AttendRegister(double seconds) {
  const auto& till = All<mechanic::CashRegister>().First().Get<mechanic::CashRegister>();
  return {"attend the register",
          [place = till.CashierPlaceTransform->Position(), seconds, end = std::optional<double>()](Hand& hand) mutable {
            if (WalkTowards(hand, place, 0, kPadReach)) return true;
            // Set on the first call after arriving, so the walk does not use up the seconds. In
            // Wait they run from the moment the errand is made.
            if (!end) end = Now() + seconds;
            hand.Rest();
            return Now() < *end;
          }};
}

Errand Wait(double seconds) {
  return {"wait", [end = Now() + seconds](Hand& hand) {
            hand.Rest();
            return Now() < end;
          }};
}

}  // namespace playtest
