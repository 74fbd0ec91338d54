/*
 * Breaks a mine wall into flying fragments and puts it back together. Binding sorts the wall's
 * children by X, cuts them into clusters and records where each one stood. A dig then empties the
 * clusters one after another from the end given by the mining direction, and a respawn returns
 * each broken fragment to its recorded place. `IsAlive` turns false at launch, while the object is
 * still in flight, so the logical state runs ahead of what is seen. Each launch also adds a
 * position to the signal on the wall's entity, which is why binding must come before any digging.
 */
#include "game/mining/fragments.h"

#include <algorithm>
#include <numeric>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "frame/shuffling.h"

namespace game {
namespace {

// Compares positions local to the parent, so the order follows the wall's own X however the wall
// is turned in the world.
bool SortByLocalXPosition(engine::Ref<engine::SceneObject> a, engine::Ref<engine::SceneObject> b) {
  return a->LocalPosition().x < b->LocalPosition().x;
}

// For the clusters as they are read and as they are changed.
template <class Clusters>
auto* FirstAlive(Clusters& clusters, GroundMiningDirection direction) {
  // `data()` gives a const pointer for const clusters and a mutable one otherwise, so both callers
  // share this body. It stays null if no cluster is alive.
  decltype(clusters.data()) first = nullptr;
  for (auto& cluster : clusters) {
    if (!BreakableResourceGroundComponent::ClusterIsAlive(cluster)) continue;
    first = &cluster;
    // Clusters lie by rising X, so from the left the first hit is the answer. From the right the
    // loop runs on and keeps overwriting `first`, which leaves the last living cluster.
    if (direction == GroundMiningDirection::LeftToRight) break;
  }
  return first;
}

}  // namespace

int FragmentsCluster::AliveCount() const {
  return static_cast<int>(
      std::count_if(Fragments.begin(), Fragments.end(), BreakableResourceGroundComponent::FragmentIsAlive));
}

void BreakableResourceGroundComponent::Describe(engine::Fields& fields) {
  fields("numberOfClusters", numberOfClusters);
  fields("groundMiningDirection", groundMiningDirection);
  fields("resourcesConfig", resourcesConfig);
  fields("groundTransform", groundTransform);
}

void BreakableResourceGroundComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(resourcesConfig, *this, "resourcesConfig");
  check.ExpectSet(groundTransform, *this, "groundTransform");
  check.Expect(numberOfClusters > 0 && !Owner().Children().empty(), *this, "a wall needs clusters and fragments");
  for (const auto& fragment : Owner().Children()) {
    check.Expect(fragment->GetComponent<engine::Rigidbody>() != nullptr, *fragment,
                 "a fragment needs a Rigidbody to fly off");
    check.Expect(fragment->LocalScale() == engine::kOne, *fragment,
                 "a fragment grows back to a scale of 1, so it must start with that");
  }
}

// The fragments must be collected before they are clustered, since the cluster size comes from
// their number. The entity is kept because later launches put their signal on it.
void BreakableResourceGroundComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(BreakableResourceGround{this});
  CollectChildFragments();
  InitFragmentClusters();
  _random = engine::Rng().Fork();
  _entity = entity;
}

// The pointer leads into `_clusters`, which is not resized after binding. The cluster behind it
// can still lose its fragments, so ask again after a dig.
const FragmentsCluster* BreakableResourceGroundComponent::GetFirstNonEmptyCluster() const {
  return FirstAlive(_clusters, groundMiningDirection);
}

int BreakableResourceGroundComponent::GetAliveClustersCount() const {
  return static_cast<int>(std::count_if(_clusters.begin(), _clusters.end(), ClusterIsAlive));
}

// Digging from the left starts at the low end of X, so the direction is against the wall's right.
// The other case mirrors it.
engine::Vec3 BreakableResourceGroundComponent::DropDirection(const engine::SceneObject& wall) const {
  return groundMiningDirection == GroundMiningDirection::LeftToRight ? -wall.Right() : wall.Right();
}

// A cluster without fragments counts as dead, so spare clusters are passed over like emptied ones.
bool BreakableResourceGroundComponent::ClusterIsAlive(const FragmentsCluster& cluster) {
  return std::any_of(cluster.Fragments.begin(), cluster.Fragments.end(), FragmentIsAlive);
}

// With two clusters of 4 living fragments and a count of 6, the first pass takes all 4 and leaves
// 2. The second draws 2 of the next cluster, and the count falls to -2, which ends the loop. A
// count larger than the wall ends at the null cluster.
void BreakableResourceGroundComponent::DetachAndLaunchFragments(int count) {
  while (count > 0) {
    FragmentsCluster* cluster = FirstAlive(_clusters, groundMiningDirection);
    if (cluster == nullptr) return;

    std::vector<int> chosen(cluster->Fragments.size());
    std::iota(chosen.begin(), chosen.end(), 0);
    const int alive = cluster->AliveCount();
    // Here `count` is below the number alive and so below the size of `chosen`, which means that
    // `resize` can only shorten the list. Otherwise the whole list stays and `KillFragment` skips
    // the dead.
    if (count < alive) {
      frame::ListExtensions::Shuffle(chosen);
      chosen.resize(count);
    }
    for (const int index : chosen) KillFragment(cluster->Fragments[index]);
    // This takes off the number that was alive before the kills. A whole cluster is dead by now,
    // so the next turn finds another one.
    count -= alive;
  }
}

void BreakableResourceGroundComponent::RespawnGround() {
  for (FragmentsCluster& cluster : _clusters) {
    for (size_t i = 0; i < cluster.Fragments.size(); ++i) {
      Fragment& fragment = cluster.Fragments[i];
      if (fragment.IsAlive) continue;
      engine::SceneObject& object = *fragment.FragmentTransform;
      object.SetPosition(cluster.StartPositionsAndRotations[i].Position);
      object.SetRotation(cluster.StartPositionsAndRotations[i].Rotation);
      // This has to precede the new tween, which it would otherwise finish at once, and
      // `SetActive(true)` below, which the completion of a flight would undo.
      engine::CompleteTweens(object);  // one that is still flying comes to rest and is switched off
      engine::TweenScaleFrom(object, engine::kHiddenScale, engine::kOne,
                             resourcesConfig->groundFragmentDetachmentFlightFadeDuration)
          .SetEase(engine::Ease::InOutSine);
      object.SetActive(true);
      fragment.IsAlive = true;
    }
  }
}

void BreakableResourceGroundComponent::CollectChildFragments() {
  for (const auto& child : Owner().Children()) _allFragmentTransforms.emplace_back(*child);
  // Stable, so fragments with the same X keep the order of the children and the clusters come out
  // the same each time.
  std::stable_sort(_allFragmentTransforms.begin(), _allFragmentTransforms.end(), SortByLocalXPosition);
}

void BreakableResourceGroundComponent::InitFragmentClusters() {
  if (numberOfClusters <= 0) return;
  _clusters.resize(numberOfClusters);
  // Rounded up, so that the last index stays in range: 10 fragments in 4 clusters give a size of 3
  // and clusters of 3, 3, 3 and 1. Some may stay empty: 5 fragments in 4 clusters give 2, 2, 1 and
  // 0. Without fragments the size is 0, but then the loop never divides by it.
  const int clusterSize = (StartFragmentsCount() + numberOfClusters - 1) / numberOfClusters;
  for (int i = 0; i < StartFragmentsCount(); ++i) {
    const auto& object = _allFragmentTransforms[i];
    FragmentsCluster& cluster = _clusters[i / clusterSize];
    cluster.Fragments.push_back({object});
    cluster.StartPositionsAndRotations.push_back({object->Position(), object->Rotation()});
    ++cluster.StartSize;
  }
  for (FragmentsCluster& cluster : _clusters) CalculateClusterPosition(cluster);
}

void BreakableResourceGroundComponent::CalculateClusterPosition(FragmentsCluster& cluster) const {
  // An empty cluster would divide by zero below. It keeps its zero positions.
  if (cluster.StartSize == 0) return;
  for (const PositionAndRotation& start : cluster.StartPositionsAndRotations) cluster.CenterPosition += start.Position;
  cluster.CenterPosition /= static_cast<float>(cluster.StartSize);
  cluster.GroundPosition = {cluster.CenterPosition.x, groundTransform->Position().y, cluster.CenterPosition.z};
}

void BreakableResourceGroundComponent::KillFragment(Fragment& fragment) {
  if (!fragment.IsAlive) return;
  DetachAndLaunchSingleFragment(*fragment.FragmentTransform);
  fragment.IsAlive = false;
}

// The position is signalled even for a fragment without a body, so listeners hear of each one that
// breaks off.
void BreakableResourceGroundComponent::DetachAndLaunchSingleFragment(engine::SceneObject& fragment) {
  if (auto* body = fragment.GetComponent<engine::Rigidbody>()) SendFragmentFlying(*body);
  SignalFragmentDetachment(fragment.Position());
}

void BreakableResourceGroundComponent::SendFragmentFlying(engine::Ref<engine::Rigidbody> body) {
  engine::SceneObject& fragment = body->Owner();
  const mechanic::ResourcesConfig& config = *resourcesConfig;

  // Taking off 0.5 lets the angle fall to either side of straight back, by up to half the spread
  // if the draw lies between 0 and 1.
  const float pitch = config.groundFragmentDetachmentFlightForceXSpread * (_random.Value() - 0.5F);
  const float yaw = config.groundFragmentDetachmentFlightForceYSpread * (_random.Value() - 0.5F);
  const engine::Quat spread = engine::AngleAxis(yaw, engine::kUp) * engine::AngleAxis(pitch, engine::kRight);
  // A kinematic body does not respond to impulses, so it must be released before the push.
  body->SetKinematic(false);
  body->AddImpulse(engine::Normalized(spread * -fragment.Forward()) * config.groundFragmentDetachmentFlightForce);

  // Ends a growth that a respawn may have left running, so that two tweens do not pull at the same
  // scale.
  engine::CompleteTweens(fragment);
  engine::TweenScale(fragment, engine::kHiddenScale, config.groundFragmentDetachmentFlightFadeDuration)
      .SetEase(engine::Ease::InOutSine)
      .OnComplete([body] {
        body->SetKinematic(true);
        body->Owner().SetActive(false);
      });
}

void BreakableResourceGroundComponent::SignalFragmentDetachment(engine::Vec3 position) const {
  _entity.Get<DetachedFragmentsSignal>().DetachmentPositions.push_back(position);
}

void BreakableGroundObstacleComponent::Describe(engine::Fields& fields) { fields("obstacle", obstacle); }

void BreakableGroundObstacleComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(obstacle, *this, "obstacle");
}

void BreakableGroundObstacleComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(BreakableGroundObstacle{obstacle});
}

}  // namespace game
