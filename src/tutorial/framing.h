// The camera that follows the player leans towards the zones around him, the customers' bubbles near him and towards
// where the arrow leads, and stands back if it must, so that their pads, signs and bubbles stand clear of the screen's
// edges and of the controls along them, as far as the camera's `GoalFraming` allows; what it can't frame it takes
// out of sight where it can, rather than leave it cut. One that flies to show something else keeps where the arrow
// leads in view beside it.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "mechanic/resources/counters.h"
#include "mechanic/zones/interactors.h"
#include "mechanic/zones/zone.h"
#include "tutorial/arrow.h"

namespace tutorial {

// The canvases that a zone shows, its pad and its signs, whether or not they are active now. A zone that has none
// beneath it, as a building has not, shows those of its place that stand round it. `level` holds the places.
std::vector<engine::Ref<engine::SceneObject>> ZoneMarkings(const engine::SceneObject& zone,
                                                           const engine::SceneObject& level);

struct FramedMarkings {
  std::vector<engine::Ref<engine::SceneObject>> Canvases;
};

// Sets the live camera's framing from where it would stand at rest, so that the view's own lag does not feed back.
class FrameNearbyZones final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::PlayerInteractorTag> _player{this};
  ecs::Filter<mechanic::InteractiveZone>::Without<mechanic::LockedTag, mechanic::SelfInteractorTag> _zones{this};
  ecs::Filter<TutorialArrow> _arrow{this};
  ecs::Filter<mechanic::OrderResourceCounter> _orders{this};
};

}  // namespace tutorial
