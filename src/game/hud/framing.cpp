/*
 * Gathers the points in the world that the camera should keep in view, and hands them over as
 * FramingGoal entities with a rank and a distance from what the view follows.
 * FrameNearbyZones::Run first asks FramingSceneOf whether the live camera takes goals at all, then
 * goes through the player's body, the zones, the bubbles and the buildings. A zone's canvases are
 * looked up once and kept on its entity, while their corners are worked out anew in each run, so
 * moving or hidden markings are followed.
 */
#include "game/hud/framing.h"

#include <array>

#include "engine/camera/virtual_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace game {
namespace {

constexpr float kAroundZone = 3;  // metres from a zone to the canvases of its place that are its own
constexpr float kAtSite = 3;      // metres from a zone of a building's site to one who stands at it

// The player's body, from his feet to above his head, as points that must stay in view too.
constexpr float kBodyHalfWidth = 0.5F;
constexpr float kBodyHeight = 2.2F;

constexpr float kFaint = 0.05F;  // an alpha below which a graphic shows nothing

// The rectangle is in the object's own space, so each corner goes through TransformPoint to land
// in the world.
void AddRectCorners(std::vector<engine::Vec3>& points, const engine::SceneObject& object) {
  const engine::Rect rect = engine::RectTransform::Of(object);
  for (const engine::Vec2 corner :
       {rect.Min, engine::Vec2(rect.Min.x, rect.Max.y), rect.Max, engine::Vec2(rect.Max.x, rect.Min.y)}) {
    points.push_back(object.TransformPoint(engine::Vec3(corner, 0)));
  }
}

// Climbs to the ancestor that sits directly under the level. An object that isn't beneath the
// level yields its topmost ancestor instead.
const engine::SceneObject& PlaceOf(const engine::SceneObject& object, const engine::SceneObject& level) {
  const engine::SceneObject* place = &object;
  while (place->Parent() != nullptr && place->Parent() != &level) place = place->Parent();
  return *place;
}

// Height is dropped: from (0, 0, 0) to (3, 9, 4) the result is 5.
float AlongTheGround(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec3 apart = to - from;
  return glm::length(engine::Vec2(apart.x, apart.z));
}

}  // namespace

std::vector<engine::Ref<engine::SceneObject>> ZoneMarkings(const engine::SceneObject& zone,
                                                           const engine::SceneObject& level) {
  // With `around` null each root canvas of the branch is taken, otherwise only those within
  // kAroundZone of it.
  const auto canvasesIn = [](const engine::SceneObject& branch, const engine::SceneObject* around) {
    std::vector<engine::Ref<engine::SceneObject>> canvases;
    for (engine::Canvas* canvas : branch.GetComponentsInChildren<engine::Canvas>(engine::Search::IncludeInactive)) {
      // The graphics of a nested canvas are reached from its root in MarkedPoints, so listing it
      // as well would only repeat points.
      if (!canvas->IsRoot()) continue;
      if (around != nullptr && glm::distance(canvas->Owner().Position(), around->Position()) > kAroundZone) continue;
      canvases.emplace_back(&canvas->Owner());
    }
    return canvases;
  };
  std::vector<engine::Ref<engine::SceneObject>> markings = canvasesIn(zone, nullptr);
  if (!markings.empty()) return markings;
  const engine::SceneObject& place = PlaceOf(zone, level);
  // A zone that is its own place has been searched already, so the empty list is the answer.
  return &place == &zone ? markings : canvasesIn(place, &zone);
}

std::vector<engine::Vec3> MarkedPoints(const std::vector<engine::Ref<engine::SceneObject>>& canvases) {
  std::vector<engine::Vec3> points;
  for (const auto& canvas : canvases) {
    // The list is kept from run to run, so a canvas in it may have gone or been switched off
    // since.
    if (!canvas || !canvas->IsActive()) continue;
    AddRectCorners(points, *canvas);
    for (const engine::Graphic* graphic : canvas->GetComponentsInChildren<engine::Graphic>()) {
      // The two alphas multiply: 0.5 by 0.08 gives 0.04, which is below kFaint, so that graphic
      // adds no points.
      if (graphic->IsEnabled() && graphic->Alpha() * graphic->Tint().A >= kFaint) {
        AddRectCorners(points, graphic->Owner());
      }
    }
  }
  return points;
}

std::vector<engine::Vec3> BuildingPoints(const engine::SceneObject& building) {
  engine::Bounds box;
  for (const engine::MeshRenderer* model : building.GetComponentsInChildren<engine::MeshRenderer>()) {
    if (model->IsEnabled() && model->model) box.Encapsulate(model->WorldBounds());
  }
  std::vector<engine::Vec3> points;
  if (box.IsEmpty()) return points;
  // Bits 0, 1 and 2 of `corner` pick the maximum for x, y and z: 5, binary 101, is max x, min y,
  // max z. Corner 0 comes first and its opposite, corner 7, last; FrameNearbyZones::Run relies on
  // that order to find the middle.
  for (int corner = 0; corner < 8; ++corner) {
    points.emplace_back((corner & 1) != 0 ? box.Max.x : box.Min.x, (corner & 2) != 0 ? box.Max.y : box.Min.y,
                        (corner & 4) != 0 ? box.Max.z : box.Min.z);
  }
  return points;
}

// The zone need not lie beneath the building: one anywhere in the same place will do, and a locked
// one counts too. Distance includes height here, unlike in DistanceTo. The first match wins, and
// null means that there is none.
const engine::SceneObject* BuildingOfSiteAt(ecs::World& world, engine::Vec3 point, const engine::SceneObject& level) {
  for (auto [entity, site] : ecs::Filter<BuildingSite>(world)) {
    if (!site.BuildingComponent) continue;
    const engine::SceneObject& building = site.BuildingComponent->Owner();
    const engine::SceneObject& place = PlaceOf(building, level);
    for (auto [zoneEntity, zone] : ecs::Filter<mechanic::InteractiveZone>(world)) {
      const engine::SceneObject& object = frame::ObjectOf(zoneEntity);
      if (object.IsWithin(place) && glm::distance(object.Position(), point) <= kAtSite) return &building;
    }
  }
  return nullptr;
}

float FramingScene::DistanceTo(engine::Vec3 point) const { return AlongTheGround(Followed, point); }

void FramingScene::Hand(ecs::World& world, shell::FramingRank rank, engine::Vec3 at, std::vector<engine::Vec3> points,
                        float margin) const {
  if (!points.empty()) world.NewEntity(shell::FramingGoal{rank, DistanceTo(at), std::move(points), margin});
}

std::optional<FramingScene> FramingSceneOf(ecs::Entity player) {
  const engine::Ref<engine::VirtualCamera> live = engine::CameraBrain::LiveCamera();
  if (!live || !live->follow || player.IsNull()) return std::nullopt;
  const auto* framing = live->Owner().GetComponent<shell::GoalFraming>();
  if (framing == nullptr) return std::nullopt;
  const engine::SceneObject& body = frame::ObjectOf(player);
  // The camera may follow a child of the body, hence IsWithin. The position is then still taken
  // from the body, so that Followed is at the feet and not at that child.
  const bool isOnPlayer = live->follow->IsWithin(body);
  // The player's parent serves as the level, which makes his siblings the places that PlaceOf
  // finds.
  return FramingScene{framing, body.Parent(), isOnPlayer, isOnPlayer ? body.Position() : live->follow->Position()};
}

void FrameNearbyZones::Run() {
  const ecs::Entity player = _player.First();
  const std::optional<FramingScene> scene = FramingSceneOf(player);
  if (!scene) return;
  const engine::SceneObject& level = *scene->Level;
  const engine::Vec3 feet = scene->Followed;

  if (scene->IsOnPlayer) {
    std::vector<engine::Vec3> points;
    // Four corners of an upright rectangle, 1 metre wide and 2.2 high, that stands on the feet.
    for (const float x : {-kBodyHalfWidth, kBodyHalfWidth}) {
      for (const float y : {0.0F, kBodyHeight}) points.push_back(feet + engine::Vec3(x, y, 0));
    }
    scene->Hand(GetWorld(), shell::FramingRank::Followed, feet, std::move(points));
  }

  for (auto [entity, zone] : _zones) {
    const engine::SceneObject& object = frame::ObjectOf(entity);
    if (scene->DistanceTo(object.Position()) > scene->Framing->reach) continue;
    // Searched for once, when the zone first comes within reach. Inactive canvases are in the list
    // too, so one that is switched on later needs no new search.
    if (!entity.Has<FramedMarkings>()) entity.Set(FramedMarkings{ZoneMarkings(object, level)});
    const auto* inside = entity.Find<mechanic::CurrentlyInteractingList>();
    // During a flight the player may still stand in a zone, but the view isn't about him then, so
    // the zone ranks as Near.
    const bool isUnderfoot = scene->IsOnPlayer && inside != nullptr && inside->Contains(player);
    scene->Hand(GetWorld(), isUnderfoot ? shell::FramingRank::Underfoot : shell::FramingRank::Near, object.Position(),
                MarkedPoints(entity.Get<FramedMarkings>().Canvases));
  }

  // What the customers round him want, which he reads to know what to bring.
  for (auto [entity, order] : _orders) {
    const engine::Ref<engine::SceneObject>& bubble = order.Counter->counterPanel;
    if (!bubble || !bubble->IsActive()) continue;
    if (scene->DistanceTo(bubble->Position()) <= scene->Framing->reach) {
      scene->Hand(GetWorld(), shell::FramingRank::Near, bubble->Position(), MarkedPoints({bubble}));
    }
  }

  // The building that he raises, as far as it stands, above the zones that he stands at, or that the view shows off.
  if (scene->IsOnPlayer) {
    if (const engine::SceneObject* building = BuildingOfSiteAt(GetWorld(), feet, level)) {
      scene->Hand(GetWorld(), shell::FramingRank::Near, building->Position(), BuildingPoints(*building));
    }
    // What follows is for a view that is on something other than the player.
    return;
  }
  for (auto [entity, site] : _sites) {
    if (!site.BuildingComponent) continue;
    const engine::SceneObject& building = site.BuildingComponent->Owner();
    std::vector<engine::Vec3> points = BuildingPoints(building);
    // Tested before front() and back(), which must not be called on an empty vector.
    if (points.empty()) continue;
    // The mean of two opposite corners is the centre of the box: (0, 0, 0) and (4, 6, 2) give (2,
    // 3, 1).
    const engine::Vec3 middle = (points.front() + points.back()) * 0.5F;
    if (scene->DistanceTo(middle) <= kAtSite) {
      scene->Hand(GetWorld(), shell::FramingRank::Underfoot, middle, std::move(points));
    }
  }
}

}  // namespace game
