// Everywhere an agent can go: the floors' mesh, the flights of stairs, and the links that join them.
#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace engine {

// A straight line that agents climb along, however steep. Only links lead on and off it.
struct Flight {
  Vec3 From{};
  Vec3 To{};

  bool operator==(const Flight&) const = default;

  Vec3 ClosestPoint(Vec3 point) const;
};

struct LinkEnds {
  Vec3 Start{};
  Vec3 End{};

  bool operator==(const LinkEnds&) const = default;
};

// Where an agent stands. Valid until the map next changes.
struct NavPlace : MeshPoint {
  std::optional<int> OnFlight;  // if so, it is on no polygon
};

// The way to a destination as far as the first link; from there on it is planned again.
struct Route {
  NavPlace Goal;                // the journey's end, or the start of that link
  std::optional<Vec3> LinkEnd;  // if there is a link
  float LengthBeyond = 0;       // from the goal on, as the crow flies between links
};

class NavMap {
 public:
  explicit NavMap(const BakeSettings& settings) : _mesh(settings) {}

  const NavMesh& Floors() const { return _mesh; }

  // Links lead one way, from start to end. Returns whether anything changed.
  bool Update(const std::vector<const BakeSolid*>& solids, std::vector<Flight> flights, std::vector<LinkEnds> links);

  // The place for an agent at `point`: on a flight only if it is right on it, else on the nearest floor.
  std::optional<NavPlace> Locate(Vec3 point) const;

  // Ends on a floor, at the reachable point nearest to `destination`. Links are taken only where walking won't do.
  std::optional<Route> Plan(const NavPlace& from, Vec3 destination) const;

 private:
  struct Crossing {
    NavPlace From;
    NavPlace To;
  };

  // The shortest way to a crossing's far end.
  struct Arrival {
    const Crossing* Last = nullptr;
    const Crossing* First = nullptr;
    float Length = 0;
  };

  // An island or a flight: within one, no link is needed.
  int RegionOf(const NavPlace& place) const;

  std::optional<NavPlace> NearestOnFloor(Vec3 point, float reach) const;
  std::optional<NavPlace> NearestOnFlight(Vec3 point, float reach) const;
  std::optional<NavPlace> LocateLinkEnd(Vec3 point) const;
  std::vector<Arrival> Explore(const NavPlace& from) const;
  std::optional<NavPlace> FindEnd(const NavPlace& from, Vec3 destination, const std::vector<Arrival>& arrivals) const;

  NavMesh _mesh;
  std::vector<Flight> _flights;
  std::vector<LinkEnds> _links;
  std::vector<Crossing> _crossings;  // the links whose ends both found a place
};

}  // namespace engine
