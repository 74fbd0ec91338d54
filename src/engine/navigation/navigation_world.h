// Keeps the navigation map in step with the scene's surfaces, obstacles and links, and moves the agents on it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/navigation/avoidance.h"
#include "engine/navigation/nav_map.h"

namespace engine {

class NavMeshAgent;
class NavMeshLink;
class NavMeshObstacle;
class NavMeshSurface;

class NavigationWorld {
 public:
  NavigationWorld();

  // Where an agent put at `point` would stand.
  std::optional<NavPlace> Locate(Vec3 point) const;

  // There is none until a surface is built.
  const NavMap& Map() const { return _map.value(); }

  // For the components, which are here from when they are built or enabled until they are disabled.
  void Build(NavMeshSurface& surface);
  void Remove(NavMeshSurface& surface);
  void Add(NavMeshObstacle& obstacle);
  void Remove(NavMeshObstacle& obstacle);
  void Add(NavMeshLink& link);
  void Remove(NavMeshLink& link);
  void Add(NavMeshAgent& agent) { _agents.push_back(&agent); }
  void Remove(NavMeshAgent& agent) { std::erase(_agents, &agent); }
  void MarkChanged() { _hasChanged = true; }

  // The other agents that stand on the mesh; good until the next call.
  std::span<const Walker> WalkersBeside(const NavMeshAgent& agent);

 private:
  void Update(float seconds);
  void Rebuild();
  bool RebuildMap();

  std::optional<NavMap> _map;
  std::vector<NavMeshSurface*> _surfaces;
  std::vector<NavMeshObstacle*> _obstacles;
  std::vector<NavMeshLink*> _links;
  std::vector<NavMeshAgent*> _agents;
  std::vector<Walker> _walkers;
  bool _hasChanged = false;
  Subscription _updating;
};

inline NavigationWorld& Navigation() { return Global<NavigationWorld>(); }

}  // namespace engine
