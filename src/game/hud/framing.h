// What the view keeps in sight round the player, for the camera's framing: his own body, the pads and signs of the
// zones round him, the customers' bubbles near him and the building of the site that he stands at. While a view flies
// to show something else, the zones round what it shows, and the building if that is what it shows off.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/buildings/building.h"
#include "mechanic/resources/counters.h"
#include "mechanic/zones/interactors.h"
#include "mechanic/zones/zone.h"
#include "shell/camera/framing.h"

namespace game {

// The canvases that a zone shows, its pad and its signs, whether or not they are active now. A zone that has none
// beneath it, as a building has not, shows those of its place that stand round it. `level` holds the places.
std::vector<engine::Ref<engine::SceneObject>> ZoneMarkings(const engine::SceneObject& zone,
                                                           const engine::SceneObject& level);

// The corners of the active canvases among these, and of what they draw, which may stand out of them.
std::vector<engine::Vec3> MarkedPoints(const std::vector<engine::Ref<engine::SceneObject>>& canvases);

// The corners of the box round the models of a building, as far as it stands, and its scaffold.
std::vector<engine::Vec3> BuildingPoints(const engine::SceneObject& building);

// The building whose site has a zone near the point, if there is one.
const engine::SceneObject* BuildingOfSiteAt(ecs::World& world, engine::Vec3 point, const engine::SceneObject& level);

// What a system that hands the framing its goals works from, while the live camera has a framing and follows something.
struct FramingScene {
  const shell::GoalFraming* Framing = nullptr;
  const engine::SceneObject* Level = nullptr;
  bool IsOnPlayer = false;
  engine::Vec3 Followed{0};  // the player's feet, or what the view follows instead

  float DistanceTo(engine::Vec3 point) const;  // along the ground
  void Hand(ecs::World& world, shell::FramingRank rank, engine::Vec3 at, std::vector<engine::Vec3> points,
            float margin = 0) const;  // none if there are no points
};
std::optional<FramingScene> FramingSceneOf(ecs::Entity player);

struct FramedMarkings {
  std::vector<engine::Ref<engine::SceneObject>> Canvases;
};

// Hands the framing the player and what lies round him, or round what a flight shows.
class FrameNearbyZones final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::PlayerInteractorTag> _player{this};
  ecs::Filter<mechanic::InteractiveZone>::Without<mechanic::LockedTag, mechanic::SelfInteractorTag> _zones{this};
  ecs::Filter<mechanic::OrderResourceCounter> _orders{this};
  ecs::Filter<BuildingSite> _sites{this};
};

}  // namespace game
