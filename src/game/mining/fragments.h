// A mine wall is a heap of loose fragments, grouped into clusters from one end to the other. Broken off, a fragment
// flies away and shrinks out of sight; on a respawn it grows back in its place.
#pragma once

#include <vector>

#include "engine/content/enum.h"
#include "engine/core/random.h"
#include "frame/view.h"
#include "mechanic/resources/resources_config.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace game {

// Along the wall's own X.
enum class GroundMiningDirection { LeftToRight = 0, RightToLeft = 1 };
ENGINE_DESCRIBE_ENUM(GroundMiningDirection, LeftToRight, RightToLeft)

struct Fragment {
  engine::Ref<engine::SceneObject> FragmentTransform;
  bool IsAlive = true;  // still part of the wall
};

struct PositionAndRotation {
  engine::Vec3 Position{};
  engine::Quat Rotation = engine::kIdentity;
};

// Placements are in the world, as they were when the wall was bound.
struct FragmentsCluster {
  std::vector<Fragment> Fragments;
  engine::Vec3 CenterPosition{};
  int StartSize = 0;
  std::vector<PositionAndRotation> StartPositionsAndRotations;  // parallel to Fragments
  engine::Vec3 GroundPosition{};                                // on the floor below the centre

  int AliveCount() const;
};

// Where each fragment that broke off in this pass was, in order.
struct DetachedFragmentsSignal {
  std::vector<engine::Vec3> DetachmentPositions;
};

// Every child of its object is a fragment, which flies off backwards along its own Z if it has a body.
class BreakableResourceGroundComponent final : public frame::ViewComponent {
 public:
  int numberOfClusters = 0;
  GroundMiningDirection groundMiningDirection = GroundMiningDirection::LeftToRight;
  engine::Ref<mechanic::ResourcesConfig> resourcesConfig;
  engine::Ref<engine::SceneObject> groundTransform;  // at the height of the floor

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  // The face that miners work at. Null once the wall is gone.
  const FragmentsCluster* GetFirstNonEmptyCluster() const;
  int GetAliveClustersCount() const;
  int StartFragmentsCount() const { return static_cast<int>(_allFragmentTransforms.size()); }

  // Along the wall whose object that is, towards the end that is dug first.
  engine::Vec3 DropDirection(const engine::SceneObject& wall) const;

  static bool ClusterIsAlive(const FragmentsCluster& cluster);
  static bool FragmentIsAlive(const Fragment& fragment) { return fragment.IsAlive; }

  // Whole clusters while the count covers them. The rest is drawn by lot from all fragments of the next, broken ones
  // too, so fewer may come off.
  void DetachAndLaunchFragments(int count);
  void RespawnGround();

 private:
  void CollectChildFragments();
  void InitFragmentClusters();
  void CalculateClusterPosition(FragmentsCluster& cluster) const;
  void KillFragment(Fragment& fragment);
  void DetachAndLaunchSingleFragment(engine::SceneObject& fragment);
  void SendFragmentFlying(engine::Ref<engine::Rigidbody> body);
  void SignalFragmentDetachment(engine::Vec3 position) const;

  std::vector<engine::Ref<engine::SceneObject>> _allFragmentTransforms;  // by rising X
  std::vector<FragmentsCluster> _clusters;
  engine::Random _random;
  ecs::Entity _entity;
};

struct BreakableResourceGround {
  engine::Ref<BreakableResourceGroundComponent> GroundComponent;
};

// Keeps walkers out of what still stands of the wall.
struct BreakableGroundObstacle {
  engine::Ref<engine::SceneObject> Obstacle;
};

class BreakableGroundObstacleComponent final : public frame::ViewComponent {
 public:
  engine::Ref<engine::SceneObject> obstacle;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

}  // namespace game
