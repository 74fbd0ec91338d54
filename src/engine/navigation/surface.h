// A surface turns the colliders of its object and all below it into ground that agents can walk.
#pragma once

#include <string>
#include <vector>

#include "engine/navigation/nav_map.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

// It takes the active, solid colliders that belong to no body, agent or obstacle. Those of the floor layers are walked
// on and those of the stairs layers are climbed; all others are in the way, and nobody ever stands on top of them.
// All built surfaces make one mesh, with the settings of the newest.
class NavMeshSurface final : public Component {
 public:
  std::vector<std::string> floorLayers{"Floor"};
  std::vector<std::string> stairsLayers{"Stairs"};  // a box is climbed along the middle of its top face, in its Z
  std::vector<std::string> ignoredLayers;
  BakeSettings settings;

  void Describe(Fields& fields) override;
  void Validate(ContentCheck& check) const override;

  // Bakes at once, and only where something has changed since the last time. Agents keep their places and journeys.
  void BuildNavMesh();

  const std::vector<BakeSolid>& Solids() const { return _solids; }
  const std::vector<Flight>& Flights() const { return _flights; }

 private:
  void OnDisable() override;

  void Collect(const Collider& collider);

  std::vector<BakeSolid> _solids;
  std::vector<Flight> _flights;
};

}  // namespace engine
