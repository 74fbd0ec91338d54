// Hands the camera's framing where the tutorial leads: the arrow's target, with the building if it is a site's, and
// the hands in the world that show. From within the framing's reach they are framed beside the player; from farther
// they are only kept from showing cut. A view that flies to show something else keeps them in view beside it.
#pragma once

#include "mechanic/zones/interactors.h"
#include "tutorial/arrow.h"
#include "tutorial/hands.h"

namespace tutorial {

// The pad or sign that a hand in the world points at: the nearest canvas in the world within reach of it that shows
// something and is not a hand's. None if there is none.
engine::SceneObject* PointedAtBy(const engine::SceneObject& hand);

// Beside a hand, once found.
struct PointedAtByHand {
  engine::Ref<engine::SceneObject> Object;
};

class FrameArrowTarget final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::PlayerInteractorTag> _player{this};
  ecs::Filter<TutorialArrow> _arrow{this};
  ecs::Filter<TutorialHand> _hands{this};
};

}  // namespace tutorial
