/*
 * Works out, from content alone, where units could land and reports droppers that could lose or
 * bury one. Ground collects a level's solid boxes, DropRays lists the origins and directions of a
 * dropper, and CheckDropper tests points along them. The floor layer and the greatest fall come
 * from DropResources, so the rule and the game use the same limits. It samples: distances between
 * the nearest and the farthest aren't tested, nor are angles between the directions tried.
 */
#include "game/mining/drop_rule.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/content/check.h"
#include "engine/navigation/surface.h"
#include "engine/physics/collider.h"
#include "game/mining/drops.h"
#include "game/mining/fragments.h"

namespace game {
namespace {

constexpr int kDirectionsTried = 16;
constexpr float kUnitHeight = 0.2F;  // metres; anything lower doesn't bury a unit

// A level's solid boxes, which is what floors and walls are made of.
struct Ground {
  std::vector<const engine::BoxCollider*> Floors;
  std::vector<const engine::BoxCollider*> Scenery;

  explicit Ground(const engine::SceneObject& level) {
    for (const auto* box : level.GetComponentsInChildren<engine::BoxCollider>(engine::Search::IncludeInactive)) {
      // Triggers and disabled boxes hold nothing up, and a box with a body may move, so none of
      // them counts as ground.
      if (box->isTrigger || !box->IsEnabled() || box->Body() != nullptr) continue;
      (box->layer == DropResources::kFloorLayer ? Floors : Scenery).push_back(box);
    }
  }

  // Stands in for the game's downward raycast, which meets the highest floor first. With tops at 0
  // and 3 and a point at 4, both within the greatest fall, the answer is 3. A floor above the
  // point is ignored.
  std::optional<engine::Vec3> FloorBelow(engine::Vec3 point) const {
    std::optional<engine::Vec3> highest;
    for (const auto* floor : Floors) {
      const engine::Vec3 top(point.x, floor->WorldBounds().Max.y, point.z);
      const bool isBelow = top.y <= point.y && point.y - top.y <= DropResources::kMaxFall;
      if (isBelow && floor->WorldBounds().Contains(top) && (!highest || top.y > highest->y)) highest = top;
    }
    return highest;
  }

  bool IsInScenery(engine::Vec3 point) const {
    return std::any_of(Scenery.begin(), Scenery.end(), [&](const engine::BoxCollider* box) {
      // The point is taken into the box's own space, relative to its centre, so a turned box is
      // tested by its true shape.
      const engine::Vec3 local = box->Owner().InverseTransformPoint(point) - box->center;
      return engine::Bounds{box->size * -0.5F, box->size * 0.5F}.Contains(local);
    });
  }
};

// Where units may fly out, and which way. A wall drops from any of its fragments, towards the end that is dug first.
std::vector<engine::Ray> DropRays(const ResourceDropComponent& dropper) {
  // Stays empty if there is neither a wall nor a spawn transform. CheckDropper then has nothing to
  // test, and the unset field is reported by the component's own Validate.
  std::vector<engine::Ray> rays;
  if (const auto* wall = dropper.Owner().GetComponentInChildren<BreakableResourceGroundComponent>()) {
    const engine::Vec3 back = wall->DropDirection(dropper.Owner());
    for (const auto& fragment : wall->Owner().Children()) rays.push_back({fragment->Position(), back});
  } else if (dropper.spawnTransform) {
    rays.push_back({dropper.spawnTransform->Position(), dropper.spawnTransform->Forward()});
  }
  if (dropper.dropDirectionType == DropDirectionType::Forward) return rays;

  std::vector<engine::Ray> all;
  for (const engine::Ray& ray : rays) {
    for (int i = 0; i < kDirectionsTried; ++i) {
      // Sixteen directions are 22.5 degrees apart, so i = 4 gives 90. A wall of 5 fragments thus
      // yields 80 rays, each tested at two distances.
      const float degrees = 360.0F * static_cast<float>(i) / kDirectionsTried;
      all.push_back({ray.Origin, engine::AngleAxis(degrees, engine::kUp) * ray.Direction});
    }
  }
  return all;
}

void CheckDropper(engine::ContentCheck& check, const ResourceDropComponent& dropper, const Ground& ground,
                  const mechanic::ResourcesConfig& config) {
  for (const engine::Ray& ray : DropRays(dropper)) {
    for (const float distance : {config.minDropDistance, config.maxDropDistance}) {
      const engine::Vec3 spot = ray.At(distance);
      const auto floor = ground.FloorBelow(spot);
      // Tested 0.2 above the floor, so scenery whose top is only 0.1 high passes.
      if (floor && !ground.IsInScenery(*floor + engine::kUp * kUnitHeight)) continue;
      check.Error(dropper, fmt::format("a unit dropped at x {:.1f}, z {:.1f} {}", spot.x, spot.z,
                                       floor ? "lands inside scenery" : "finds no floor"));
      // One error is enough for a dropper, as its other rays would often repeat it.
      return;
    }
  }
}

}  // namespace

void CheckDropRanges(engine::ContentCheck& check) {
  for (const auto* config : check.Assets<mechanic::ResourcesConfig>()) {
    // The object that owns a navigation surface is taken as the root of a level, and only boxes
    // and droppers beneath it are looked at.
    for (const auto* surface : check.Components<engine::NavMeshSurface>()) {
      const engine::SceneObject& level = surface->Owner();
      const Ground ground(level);
      for (const auto* dropper :
           level.GetComponentsInChildren<ResourceDropComponent>(engine::Search::IncludeInactive)) {
        CheckDropper(check, *dropper, ground, *config);
      }
    }
  }
}

}  // namespace game
