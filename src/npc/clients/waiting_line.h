// The row of places in which customers wait for a stall or for the cash register.
#pragma once

#include <vector>

#include "frame/view.h"

namespace npc {

class WaitingLineComponent final : public frame::ViewComponent {
 public:
  engine::Ref<engine::SceneObject> lineStartAndStandDirection;  // the first place; the line runs along its forward axis
  engine::Ref<engine::SceneObject> linePeopleLookDirection;
  float linePeopleOffset = 0;  // metres from one place to the next

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  bool Has(ecs::Entity client) const { return GetIndexInLine(client) >= 0; }
  int Size() const { return static_cast<int>(_linePeople.size()); }
  void AddToLine(ecs::Entity client);
  void Remove(ecs::Entity client);

  // For one who is not in the line these are -1 and the position of this object.
  int GetIndexInLine(ecs::Entity client) const;
  engine::Vec3 GetPositionInLine(ecs::Entity client) const;

  // The direction in which those who wait look.
  engine::Vec3 GetTargetRotation() const { return linePeopleLookDirection->Forward(); }

 private:
  std::vector<ecs::Entity> _linePeople;
};

struct WaitingLine {
  engine::Ref<WaitingLineComponent> Line;
};

struct FirstInWaitingLineTag {};

}  // namespace npc
