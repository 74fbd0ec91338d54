// A link joins two places that can't be walked between, such as a floor and a flight of stairs.
#pragma once

#include "engine/navigation/nav_map.h"
#include "engine/scene/listed.h"

namespace engine {

// An agent whose way leads over it waits at its near end until the game moves it across. Each end attaches to the
// nearest floor or flight within 1.5 m.
class NavMeshLink final : public Listed<NavMeshLink> {
 public:
  Vec3 start{};  // both in the object's own space
  Vec3 end{};
  bool bidirectional = true;

  void Describe(Fields& fields) override;

  LinkEnds WorldEnds() const;

 private:
  void OnCreate() override { WatchTransform(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;
};

}  // namespace engine
