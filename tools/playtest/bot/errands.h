// The things that the bot sets out to do. It keeps at one until it is done, and only then thinks again.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ecs/world.h"

namespace playtest {

class Hand;

struct Errand {
  std::string Name;
  std::function<bool(Hand&)> Pursue;  // runs a frame or a tap, or returns false when there is no more to do
  std::optional<int> Popup{};         // the screen that it needs; any other is closed
};

// Mines until the back holds that many of the type, or is full.
Errand Mine(int rawType, int amount);

// Stands in the zone until nothing more leaves the back or the wallet.
Errand Unload(ecs::Entity zone);

// Empties the back into the grinder.
Errand Sell();

// Takes from the zone until the back holds that many of the type or is full, or nothing more comes.
Errand Collect(ecs::Entity zone, int type, int amount);
Errand CollectMoney(ecs::Entity zone);

Errand AttendRegister(double seconds);

Errand Wait(double seconds);

}  // namespace playtest
