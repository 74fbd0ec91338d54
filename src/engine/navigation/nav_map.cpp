/*
 * Plans routes over floors, flights and the links between them. Update refreshes the mesh and
 * turns links into one-way crossings between places. Plan works on regions, which are the mesh's
 * islands and the single flights: Explore finds the crossings that can be reached, FindEnd picks
 * an end among the regions they open up, and Plan returns the leg to the first crossing of the
 * shortest way. Later legs need a new plan from the far side.
 */
#include "engine/navigation/nav_map.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Metres.
constexpr float kOnFlight = 0.05F;
constexpr float kAgentReach = 5;    // an agent further than this from every floor is off the mesh
constexpr float kLinkReach = 1.5F;  // a link with an end further than this from everything leads nowhere
constexpr float kDestinationReach = 300;
constexpr float kOnMesh = 0.02F;
constexpr float kApproachBias = 0.25F;

}  // namespace

Vec3 Flight::ClosestPoint(Vec3 point) const {
  const Vec3 along = To - From;
  // Clamping keeps the result between the ends: a point level with 6 m on a flight of 4 m gives
  // 1.5, cut to 1, which is To.
  return From + along * Clamp01(glm::dot(point - From, along) / glm::dot(along, along));
}

bool NavMap::Update(const std::vector<const BakeSolid*>& solids, std::vector<Flight> flights,
                    std::vector<LinkEnds> links) {
  // The mesh update stands first so that it runs even when the flights or links differ; behind
  // them, the short circuit could skip it.
  if (!_mesh.Update(solids) && flights == _flights && links == _links) return false;
  _flights = std::move(flights);
  _links = std::move(links);
  _crossings.clear();
  // Comes after the mesh and flights are replaced, because the link ends are located on both.
  for (const LinkEnds& link : _links) {
    const std::optional<NavPlace> from = LocateLinkEnd(link.Start);
    const std::optional<NavPlace> to = LocateLinkEnd(link.End);
    if (from && to) _crossings.push_back({*from, *to});
  }
  return true;
}

std::optional<NavPlace> NavMap::Locate(Vec3 point) const {
  // A flight within 5 cm wins over any floor, so an agent on the stairs isn't pulled down to the
  // floor beside them.
  const std::optional<NavPlace> onFlight = NearestOnFlight(point, kOnFlight);
  return onFlight ? onFlight : NearestOnFloor(point, kAgentReach);
}

std::optional<Route> NavMap::Plan(const NavPlace& from, Vec3 destination) const {
  const std::vector<Arrival> arrivals = Explore(from);
  const std::optional<NavPlace> end = FindEnd(from, destination, arrivals);
  if (!end) return std::nullopt;
  // Within one region no link is considered, even if one would be shorter.
  if (RegionOf(*end) == RegionOf(from)) return Route{*end};

  std::optional<Route> best;
  float bestLength = std::numeric_limits<float>::max();
  for (const auto& [last, first, lengthSoFar] : arrivals) {
    const float length = lengthSoFar + glm::distance(last->To.Position, end->Position);
    if (RegionOf(last->To) != RegionOf(*end) || length >= bestLength) continue;
    bestLength = length;
    // The route's last value is the length beyond the first crossing's start: of 20 m in all with
    // that start 5 m away, 15 m. Lengths within a region are straight lines, not walked paths.
    best = Route{first->From, first->To.Position, length - glm::distance(from.Position, first->From.Position)};
  }
  return best;
}

int NavMap::RegionOf(const NavPlace& place) const {
  // Flights are numbered after the islands: with 3 islands, flight 1 is region 4.
  return place.OnFlight ? _mesh.IslandCount() + *place.OnFlight : _mesh.IslandOf(place.Polygon);
}

std::optional<NavPlace> NavMap::NearestOnFloor(Vec3 point, float reach) const {
  const std::optional<MeshPoint> nearest = _mesh.Nearest(point, reach);
  return nearest ? std::optional(NavPlace{*nearest}) : std::nullopt;
}

std::optional<NavPlace> NavMap::NearestOnFlight(Vec3 point, float reach) const {
  std::optional<NavPlace> nearest;
  for (int flight = 0; flight < std::ssize(_flights); ++flight) {
    const Vec3 closest = _flights[flight].ClosestPoint(point);
    if (glm::distance(closest, point) >= reach) continue;
    // The reach shrinks to the best so far, so a later flight must be strictly nearer, and a tie
    // keeps the earlier one.
    reach = glm::distance(closest, point);
    nearest = NavPlace{{.Position = closest}, flight};
  }
  return nearest;
}

std::optional<NavPlace> NavMap::LocateLinkEnd(Vec3 point) const {
  const std::optional<NavPlace> onFloor = NearestOnFloor(point, kLinkReach);
  const std::optional<NavPlace> onFlight =
      NearestOnFlight(point, onFloor ? glm::distance(onFloor->Position, point) : kLinkReach);
  return onFlight ? onFlight : onFloor;
}

// Dijkstra's search over the crossings, of which a level has a handful.
std::vector<NavMap::Arrival> NavMap::Explore(const NavPlace& from) const {
  std::vector<Arrival> settled;
  std::vector<Arrival> open;
  const auto goOn = [&](const NavPlace& place, const Arrival& soFar) {
    for (const Crossing& next : _crossings) {
      if (RegionOf(next.From) != RegionOf(place)) continue;
      const float length = soFar.Length + glm::distance(place.Position, next.From.Position) +
                           glm::distance(next.From.Position, next.To.Position);
      // The first crossing is handed down unchanged along the way, because Plan needs it and not
      // just the last one.
      open.push_back({&next, soFar.First != nullptr ? soFar.First : &next, length});
    }
  };
  goOn(from, {});
  while (!open.empty()) {
    const auto shortest = std::ranges::min_element(open, {}, &Arrival::Length);
    // Copied before the erase, which would leave the iterator invalid.
    const Arrival arrival = *shortest;
    open.erase(shortest);
    // A crossing can be open several times, by different ways. The shortest comes out first, so
    // later ones are dropped, which also ends loops of two-way links.
    if (std::ranges::count(settled, arrival.Last, &Arrival::Last) > 0) continue;
    settled.push_back(arrival);
    goOn(arrival.Last->To, arrival);
  }
  return settled;
}

std::optional<NavPlace> NavMap::FindEnd(const NavPlace& from, Vec3 destination,
                                        const std::vector<Arrival>& arrivals) const {
  std::vector<bool> reachable(_mesh.IslandCount() + _flights.size());
  reachable[RegionOf(from)] = true;
  for (const Arrival& arrival : arrivals) reachable[RegionOf(arrival.Last->To)] = true;
  const auto nearestTo = [&](Vec3 point) {
    // Searches the mesh's islands only, so a destination on a flight leads to a floor near it.
    return _mesh.Nearest(point, kDestinationReach, [&](int island) { return reachable[island]; });
  };

  const std::optional<MeshPoint> nearest = nearestTo(destination);
  if (!nearest) return std::nullopt;
  if (glm::length(Flat(nearest->Position - destination)) < kOnMesh) return NavPlace{*nearest};

  // The middle of a tree is about as near to every side of it: take the side that the agent comes from, and leave
  // one that is there already where it is.
  const Vec3 approach = Normalized(Flat(from.Position - destination));
  const MeshPoint end = nearestTo(destination + approach * kApproachBias).value_or(*nearest);
  // Its own place as the end gives a route of no length, which spares the agent small shuffles
  // around an obstacle.
  const bool isThere = !from.OnFlight && glm::distance(from.Position, end.Position) < kApproachBias;
  return isThere ? from : NavPlace{end};
}

}  // namespace engine
