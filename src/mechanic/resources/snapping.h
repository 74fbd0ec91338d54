// A unit that has landed settles into its place, and the pile gives a little under it.
#pragma once

#include "frame/view.h"
#include "mechanic/resources/unit.h"

namespace mechanic {

class SnapperComponent final : public frame::ViewComponent {
 public:
  static inline const engine::Vec3 AnimationPunchScalePower{0.12F, -0.2F, 0.12F};

  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  // Becomes a child of the destination now, and settles there in the late update.
  void LateSnap(engine::SceneObject& destination);
  void Snap();

 private:
  void OnLateUpdate() override;
  void Squash() const;

  bool _snapIsScheduled = false;
  engine::Ref<engine::SceneObject> _destination;
};

struct Snapper {
  engine::Ref<mechanic::SnapperComponent> SnapperComponent;
};

struct SnapSignal {
  engine::Ref<engine::SceneObject> Destination;
};

// For a unit that leaves its place: from here on it neither squashes, nor hides, nor ends with its old holder.
void Unseat(ecs::Entity unitEntity);

class SnapResourceToDestination final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<ResourceUnit, Snapper, SnapSignal> _units{this};
};

}  // namespace mechanic
