/*
 * Turns damage on a wall into detached fragments, then moves what belongs to the face.
 * BreakDamagedGround eats into the first non-empty cluster and may go on to the next within one
 * hit. WallFaceFollower chooses the walls and hands their current face to its two subclasses,
 * which therefore show the state left by whatever ran before them.
 */
#include "game/mining/walls.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kMaxClustersPerHit = 10;

}  // namespace

void BreakDamagedGround::Run() {
  for (auto [entity, ground, health, hit] : _walls) {
    BreakableResourceGroundComponent& wall = *ground.GroundComponent;
    // A heavy hit can fell several clusters. The loop ends when none is left, when the face
    // survives, or at the cap.
    for (int pass = 0; pass < kMaxClustersPerHit; ++pass) {
      const FragmentsCluster* face = wall.GetFirstNonEmptyCluster();
      if (face == nullptr) break;
      wall.DetachAndLaunchFragments(FragmentsToBreak(wall, health, hit.Damage));
      if (wall.GetFirstNonEmptyCluster() == face) break;
    }
  }
}

int BreakDamagedGround::FragmentsToBreak(const BreakableResourceGroundComponent& wall, const Health& health,
                                         int damage) {
  const FragmentsCluster& face = *wall.GetFirstNonEmptyCluster();
  const auto maxHealth = static_cast<float>(health.MaxHealth);
  const float shareBehind =
      static_cast<float>(wall.GetAliveClustersCount() - 1) / static_cast<float>(wall.numberOfClusters);
  // RemainingHealth is taken as it stands, without subtracting the damage. With 4 of 4 clusters
  // alive and 100 health the face falls at 75 or less; the last one falls at 0.
  if (health.RemainingHealth <= static_cast<int>(shareBehind * maxHealth)) return face.AliveCount();

  const auto size = static_cast<float>(face.StartSize);
  // For 20 of 80 fragments and 100 health this gives 25 * 1.25 = 31.25, so a hit of 10 has a share
  // of 6.
  const float faceHealth =
      size / static_cast<float>(wall.StartFragmentsCount()) * maxHealth * (1 + ClusterHealthOverestimatePercentage);
  const int share = static_cast<int>(size / faceHealth * static_cast<float>(damage));
  // With one fragment left this is 0, so nothing breaks until the health test above fells the
  // cluster.
  const int most = std::min(std::max(share, 1), face.AliveCount() - 1);
  return std::min(_random.Range(1, most + 1), most);
}

void UpdateGroundResourceSpawnPoint::Run() {
  for (auto [entity, ground, dropper, detached, view] : _walls) {
    if (!dropper.SpawnTransform || detached.DetachmentPositions.empty()) continue;
    dropper.SpawnTransform->SetPosition(detached.DetachmentPositions.front());
    dropper.SpawnTransform->SetRotation(engine::LookRotation(ground.GroundComponent->DropDirection(*view.Transform)));
  }
}

void WallFaceFollower::Run() {
  FollowAll(_damaged);
  if (!_gameplay.IsEmpty()) FollowAll(_respawning);
  if (!_gameplayEntered.IsEmpty()) FollowAll(_walls);
}

void WallFaceFollower::FollowAll(const ecs::FilterBase& walls) const {
  for (const ecs::Entity wall : walls.Entities()) {
    // Every filter passed in has to include BreakableResourceGround, which is read here without a
    // check.
    Follow(wall, wall.Get<BreakableResourceGround>().GroundComponent->GetFirstNonEmptyCluster());
  }
}

void UpdateGroundObstacle::Follow(ecs::Entity wall, const FragmentsCluster* face) const {
  if (const auto* blocker = wall.Find<BreakableGroundObstacle>()) UpdateObstaclePosition(*blocker->Obstacle, face);
}

void UpdateGroundObstacle::UpdateObstaclePosition(engine::SceneObject& obstacle, const FragmentsCluster* face) {
  obstacle.SetActive(face != nullptr);
  // Only x and z follow the face; the obstacle keeps its own height.
  if (face != nullptr) obstacle.SetPosition({face->CenterPosition.x, obstacle.Position().y, face->CenterPosition.z});
}

void UpdateVFXSpawnerPositionInResourceCluster::Follow(ecs::Entity wall, const FragmentsCluster* face) const {
  if (const auto* spawner = wall.Find<frame::ParticleSpawner>()) UpdateVFXSpawnerPosition(*spawner, face);
}

void UpdateVFXSpawnerPositionInResourceCluster::UpdateVFXSpawnerPosition(const frame::ParticleSpawner& spawner,
                                                                         const FragmentsCluster* face) {
  if (face != nullptr) spawner.SpawnTransform->SetPosition(face->CenterPosition);
}

}  // namespace game
