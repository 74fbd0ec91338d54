// Whose a unit is. A holder has a unit from the moment it is booked to it until it is handed on: its counter includes
// the unit's amount, and the unit carries `BelongsTo` that holder, whether it lies in the stack, is in the air or goes
// through a machine. The counter, the stack, the pile cell and `BelongsTo` change here together, and nowhere else.
//
// Each mover says in one call what happens to a unit: a transfer sends it, a pick-up hands it over, a spawn books a new
// one, a machine withdraws its input, promises its product and ends what it used up. Amounts that no unit stands for
// have calls of their own. Custody uses the inventories, stacks and piles below it, and nothing of the systems above.
#pragma once

#include <map>

#include "ecs/ecs.h"
#include "mechanic/resources/unit.h"
#include "shell/currency/wallets.h"

namespace mechanic {

// Money for the player and anything for a garbage collector is neither counted nor stacked there: it ends on landing.
bool DoNotPutInInventory(ecs::Entity target, const ResourceUnit& unit);

// The unit's holder, or the null entity.
ecs::Entity HolderOf(ecs::Entity unitEntity);

using HeldUnits = ecs::Filter<ResourceUnit, BelongsTo>;

// What the holder has of the type in units, wherever they are: the amount that its counter should show.
int AmountHeld(const HeldUnits& units, ecs::Entity holder, int resourceTypeId);

// The newest landed unit of the type goes from the holder's stack to the target, whose it is from now on, and sets off
// there. The null entity if the holder has none.
ecs::Entity SendUnit(shell::WalletsFacade& wallets, ecs::Entity holder, ecs::Entity target, int resourceTypeId);

// From whoever has the unit to the target, and on its way there.
void HandOverUnit(shell::WalletsFacade& wallets, ecs::Entity unitEntity, ecs::Entity target);

struct NewUnitBooking {
  ecs::Entity Target;
  ecs::Entity Payer;           // whose counter, or the player's wallet, pays for the unit; may be the null entity
  bool IsCounted = false;      // the target's counter includes the unit already
  bool WithoutFlight = false;  // it lands in this pass
};

// A unit that has just appeared sets off for the target and is the target's from now on, unless the target has no
// inventory. A payer whose counter doesn't hold a unit's worth pays from the player's wallet, at most what that holds,
// and the unit is worth what was paid.
void BookNewUnit(shell::WalletsFacade& wallets, ecs::Entity unitEntity, const NewUnitBooking& booking);

// The newest landed unit of the type, off the holder's stack and pile but still the holder's, counted and all. The
// null entity if it has none.
ecs::Entity WithdrawUnit(ecs::Entity holder, int resourceTypeId);

// The newest landed unit of the type, and nobody's any more: out of the holder's counter, stack and pile. The null
// entity if it has none.
ecs::Entity TakeUnit(ecs::Entity holder, int resourceTypeId);

// The unit is nobody's any more: out of its holder's counter, stack and pile. Does nothing for a unit that has no
// holder.
void ReleaseUnit(ecs::Entity unitEntity);

// The unit ends, and so does its holder's count of it.
void DestroyUnit(ecs::Entity unitEntity);

// Counted as the holder's, with a pile cell to aim for, but on its stack only once `StackPromisedUnit` puts it there:
// a unit that is still on its way by other means than a flight.
void PromiseUnit(ecs::Entity unitEntity, ecs::Entity holder);
void StackPromisedUnit(ecs::Entity unitEntity, ecs::Entity holder);

// Counted as the holder's from now on, for a unit of the type that is yet to appear and be booked as counted.
void CountUnitToCome(ecs::Entity holder, int resourceTypeId);

// An amount in the holder's counter, or out of it when negative, that no unit of its stands for: a load whose units
// are made from the counter afterwards, or what a unit made for an amount counted without one takes away.
void AddUnitless(ecs::Entity holder, int resourceTypeId, int amount);

// Money that the holder counts but no unit of its shows goes to the wallet.
void PayUnitlessMoney(ecs::Entity holder, int amount, shell::Wallet& wallet);

// Every counter of the holder drops to what `kept` gives for its type (0 for one it doesn't name), whether or not units
// still stand for it: for the end of a round, whose level goes with its units.
void EmptyCounters(ecs::Entity holder, const std::map<int, int>& kept = {});

}  // namespace mechanic
