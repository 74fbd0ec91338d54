/*
 * Turns a goal somewhere in the valley into one joystick action per call. WalkTowards picks the
 * leg: finish a climb, walk to the goal on the same floor, or walk to the landing and take the
 * stairs. The way is found anew on each call, so nothing is remembered between frames.
 */
#include "tools/playtest/bot/walking.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "engine/navigation/navigation_world.h"
#include "game/player/movement.h"
#include "game/stairs/player_climb.h"
#include "tools/playtest/bot/hand.h"
#include "tools/playtest/bot/sight.h"
#include "tools/playtest/player.h"

namespace playtest {
namespace {

// Metres.
constexpr float kFloorSearchReach = 4;
constexpr float kCornerReach = 0.002F;
constexpr float kStairsReach = 1;

// The turning points of the way over the player's own floor. None while there is no such way.
std::vector<engine::Vec3> FindWay(engine::Vec3 point) {
  const auto from = engine::Navigation().Locate(frame::PositionOf(FindPlayer()));
  if (!from || from->OnFlight) return {};
  const engine::NavMesh& floors = engine::Navigation().Map().Floors();
  const int ownIsland = floors.IslandOf(from->Polygon);
  // The search keeps to the island he stands on, as a nearer place on another one could not be
  // walked to.
  const auto to = floors.Nearest(point, kFloorSearchReach, [ownIsland](int island) { return island == ownIsland; });
  if (!to) return {};

  engine::Corridor corridor = floors.FindCorridor(*from, *to);
  std::vector<engine::Vec3> corners;
  floors.FindCorners(*from, to->Position, corridor, corners);
  return corners;
}

bool WalkOnFloor(Hand& hand, engine::Vec3 point, float reach) {
  if (DistanceTo(point) <= reach) return false;
  const std::vector<engine::Vec3> way = FindWay(point);
  // The second test ends the walk when the point itself can't be stood on. If the way stops 1.5 m
  // short of it and the reach is 0.5, he has arrived within 0.5 m of the way's end.
  if (!way.empty() && DistanceTo(way.back()) <= reach) return false;
  // A corner right under him would give a push with no direction, so it is skipped. With no corner
  // left, or no way at all, the push goes straight at the point.
  const auto next = std::ranges::find_if(way, [](engine::Vec3 corner) { return DistanceTo(corner) > kCornerReach; });
  PushTowards(hand, next != way.end() ? *next : point);
  return true;
}

// A released stick gets the player off at the floor that he is bound for.
void Climb(Hand& hand, int from, int to) {
  if (from == to) {
    hand.Rest();
  } else {
    hand.Push({0, to < from ? 1 : -1});
  }
}

}  // namespace

bool WalkTowards(Hand& hand, engine::Vec3 point, int depth, float reach) {
  // This comes first because FindWay gives no way on a flight.
  if (IsClimbing()) {
    const auto* bound = FindPlayer().Find<game::PlayerTargetStairsZone>();
    Climb(hand, bound != nullptr ? bound->ZoneDepth : depth, depth);
    return true;
  }
  if (depth == PlayerDepth()) return WalkOnFloor(hand, point, reach);
  // No push was made if he is already at the landing, so the climb can use this frame. From depth
  // 0 to 2 it pushes -1, and back again 1.
  if (!WalkOnFloor(hand, LandingOf(PlayerDepth()), kStairsReach)) Climb(hand, PlayerDepth(), depth);
  return true;
}

void PushTowards(Hand& hand, engine::Vec3 point) {
  const engine::Vec3 offset = point - frame::PositionOf(FindPlayer());
  hand.Push({offset.x, offset.z});
}

bool IsClimbing() {
  const ecs::Entity player = FindPlayer();
  return player.Has<game::LockMovementTag>() || player.Has<game::OnStairs>();
}

engine::Vec3 LandingOf(int depth) {
  for (auto [entity, zone] : All<game::StairsZone>()) {
    if (zone.ZoneDepth == depth) return frame::PositionOf(entity);
  }
  throw std::runtime_error(fmt::format("no stairs lead to depth {}", depth));
}

}  // namespace playtest
