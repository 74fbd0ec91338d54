// What the bot sees of the valley. Nothing here changes the game.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "ecs/ecs.h"
#include "engine/core/math.h"
#include "tools/playtest/world_report.h"

namespace game {
class BuildingComponent;
}
namespace mechanic {
class InventoryComponent;
}

namespace playtest {

// Empty while there is no world.
template <class... Components>
ecs::Filter<Components...> All() {
  ecs::World* world = FindWorld();
  return world != nullptr ? ecs::Filter<Components...>(*world) : ecs::Filter<Components...>();
}

// Saved amounts and money may be anything an int holds, so the bot adds and subtracts them in a wider type, and narrows
// only what it hands on.
using Wide = std::int64_t;
inline int Narrowed(Wide amount) {
  return static_cast<int>(std::clamp<Wide>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Real seconds.
double Now();

bool IsPlaying();

// The id of the store or other screen that is open over the play screen.
std::optional<int> OpenPopup();

// Its object is neither waiting to be paid for nor kept back by the tutorial.
bool IsShown(ecs::Entity entity);

int Money();

// The rest is for while a level stands.

const mechanic::InventoryComponent& Back();
int RoomIn(const mechanic::InventoryComponent& inventory);
int PlayerDepth();
float DistanceTo(engine::Vec3 point);  // from the player, on the ground plane

ecs::Entity Site();
const game::BuildingComponent& Building();
int CountBuiltPieces();

// The unlock zone that has yet to reveal the entity, or the null entity.
ecs::Entity UnlockZoneOf(ecs::Entity entity);

// One product, and the way from where its raw material is mined to the site. Amounts are as of when it was looked at.
struct Chain {
  int Raw = 0;
  int Product = 0;
  int Depth = 0;  // of the raw material
  ecs::Entity Machine;
  ecs::Entity Input;
  ecs::Entity Output;

  int LackingNow = 0;    // by the current stage
  int LackingInAll = 0;  // by that and the later ones
  int Queued = 0;        // in the input, or in the machine before the swap
  int Ready = 0;         // in the output, or in the machine after it

  bool IsOpen() const;  // the machine is paid for and the floor can be reached
};

std::vector<Chain> Chains();

}  // namespace playtest
