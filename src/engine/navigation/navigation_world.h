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
class NavMeshSurface;

class NavigationWorld {
 public:
  NavigationWorld();

  // Where an agent put at `point` would stand.
  std::optional<NavPlace> Locate(Vec3 point) const;

  // There is none until a surface is built.
  const NavMap& Map() const { return _map.value(); }

  // For surfaces, which are here from when they are built until they are disabled.
  void Build(NavMeshSurface& surface);
  void Remove(NavMeshSurface& surface);

  // For obstacles and links that come, go or move.
  void MarkChanged() { _hasChanged = true; }

  // The other agents that stand on the mesh; good until the next call.
  std::span<const Walker> WalkersBeside(const NavMeshAgent& agent);

 private:
  void Update(float seconds);
  void Rebuild();
  bool RebuildMap();

  std::optional<NavMap> _map;
  std::vector<NavMeshSurface*> _surfaces;
  std::vector<Walker> _walkers;
  bool _hasChanged = false;
  Subscription _updating;
};

inline NavigationWorld& Navigation() { return Global<NavigationWorld>(); }

}  // namespace engine
