/*
 * Gathers what the surfaces, obstacles and links contribute, builds the map from it, and moves the
 * agents once per navigation phase. Changes to obstacles and links, and surfaces that leave, only
 * set a mark, and the next update rebuilds once for all of them; building a surface rebuilds at
 * once. Agents are told whenever the map has become different or is gone.
 */
#include "engine/navigation/navigation_world.h"

#include <algorithm>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/find.h"
#include "engine/navigation/agent.h"
#include "engine/navigation/link.h"
#include "engine/navigation/obstacle.h"
#include "engine/navigation/surface.h"
#include "engine/scene/scene_object.h"

namespace engine {

NavigationWorld::NavigationWorld() : _updating(Phases().Navigation.Subscribe([this] { Update(Time().DeltaTime()); })) {}

void NavigationWorld::Update(float seconds) {
  // Comes before the time check, so that the map follows changes even while time stands still.
  if (_hasChanged) Rebuild();
  if (seconds <= 0) return;
  NavMeshAgent::ForEachLive([&](NavMeshAgent& agent) { agent.Advance(seconds); });
}

std::optional<NavPlace> NavigationWorld::Locate(Vec3 point) const { return _map ? _map->Locate(point) : std::nullopt; }

void NavigationWorld::Build(NavMeshSurface& surface) {
  // A level that is on its way out has no part in its successor's mesh.
  std::erase_if(_surfaces, [](const NavMeshSurface* built) { return built->Owner().IsBeingDestroyed(); });
  if (!Contains(_surfaces, &surface)) _surfaces.push_back(&surface);
  Rebuild();
}

void NavigationWorld::Remove(NavMeshSurface& surface) { _hasChanged |= std::erase(_surfaces, &surface) > 0; }

std::span<const Walker> NavigationWorld::WalkersBeside(const NavMeshAgent& agent) {
  _walkers.clear();
  NavMeshAgent::ForEachLive([&](const NavMeshAgent& other) {
    if (&other != &agent && other._place) _walkers.push_back({other._place->Position, other._velocity, other.radius});
  });
  return _walkers;
}

void NavigationWorld::Rebuild() {
  // Cleared before the attempt, so a rebuild that fails is not tried again each frame but only
  // after another change.
  _hasChanged = false;
  // Stays true if the rebuild fails, so that the agents hear of the lost map too.
  bool isDifferent = true;
  // A map that failed half way must not be walked on.
  if (!Guarded(nullptr, [&] { isDifferent = RebuildMap(); })) _map.reset();
  if (!isDifferent) return;
  NavMeshAgent::ForEachLive([](NavMeshAgent& agent) { agent.OnMapChanged(); });
}

bool NavigationWorld::RebuildMap() {
  if (_surfaces.empty()) {
    _map.reset();
    return true;
  }
  std::vector<const BakeSolid*> solids;
  std::vector<Flight> flights;
  for (const NavMeshSurface* surface : _surfaces) {
    for (const BakeSolid& solid : surface->Solids()) solids.push_back(&solid);
    flights.insert(flights.end(), surface->Flights().begin(), surface->Flights().end());
  }
  NavMeshObstacle::ForEachLive([&](NavMeshObstacle& obstacle) { solids.push_back(&obstacle.Solid()); });

  std::vector<LinkEnds> links;
  NavMeshLink::ForEachLive([&](const NavMeshLink& link) {
    const LinkEnds ends = link.WorldEnds();
    links.push_back(ends);
    if (link.bidirectional) links.push_back({ends.End, ends.Start});
  });

  // The back is the surface that joined last. Building an older one again doesn't move it there.
  const BakeSettings& settings = _surfaces.back()->settings;
  const bool isNew = !_map || _map->Floors().Settings() != settings;
  if (isNew) _map.emplace(settings);
  // Update has to stand on the left: a new map would otherwise skip it and stay empty.
  return _map->Update(solids, std::move(flights), std::move(links)) || isNew;
}

}  // namespace engine
