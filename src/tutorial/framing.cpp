#include "tutorial/framing.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/hud/framing.h"

namespace tutorial {
namespace {

constexpr float kTargetHalfSize = 44;  // design pixels round a target that has no marking of its own: a touch target
constexpr float kPointedAt = 2.5F;     // metres from a hand to the pad or sign that it points at
constexpr float kTapReach = 1.5F;      // how much farther from where it stands a hand's picture draws back as it taps

}  // namespace

engine::SceneObject* PointedAtBy(const engine::SceneObject& hand) {
  engine::SceneObject* pointedAt = nullptr;
  float nearest = kPointedAt;
  for (const engine::SceneObject* root : engine::Scenes().AllRoots()) {
    for (engine::Canvas* canvas : root->GetComponentsInChildren<engine::Canvas>()) {
      engine::SceneObject& object = canvas->Owner();
      if (!canvas->IsRoot() || canvas->Mode() == engine::CanvasMode::Screen || &object == &hand) continue;
      if (object.GetComponent<TutorialHandComponent>() != nullptr) continue;
      const float distance = glm::distance(object.Position(), hand.Position());
      if (distance < nearest && !object.GetComponentsInChildren<engine::Graphic>().empty()) {
        nearest = distance;
        pointedAt = &object;
      }
    }
  }
  return pointedAt;
}

void FrameArrowTarget::Run() {
  const std::optional<game::FramingScene> scene = game::FramingSceneOf(_player.First());
  if (!scene) return;
  const auto rankAt = [&](engine::Vec3 point) {
    return scene->DistanceTo(point) > scene->Framing->targetReach ? shell::FramingRank::Far
                                                                  : shell::FramingRank::Target;
  };

  // The hands that point out what to do in the world, each with what it points at, so that the two are framed together
  // or taken out of sight together.
  struct Pointer {
    engine::Vec3 At{0};
    std::vector<engine::Vec3> Points;
  };
  std::vector<Pointer> pointers;
  for (auto [entity, hand] : _hands) {
    auto* inWorld = dynamic_cast<TutorialHandComponent*>(hand.Hand);
    if (inWorld == nullptr || !inWorld->Owner().IsActive()) continue;
    engine::SceneObject& object = inWorld->Owner();
    // A hand grows in as it shows, and is framed at the size that it grows to, and as far as it draws back.
    const float scale = object.LocalScale().x;
    const float toFull = scale > 0 ? std::max(scale, 1.0F) / scale : 1.0F;
    std::vector<engine::Vec3> points;
    for (const engine::Vec3& point : game::MarkedPoints({engine::Ref<engine::SceneObject>(&object)})) {
      const engine::Vec3 reach = (point - object.Position()) * toFull;
      points.push_back(object.Position() + reach);
      points.push_back(object.Position() + reach * kTapReach);
    }
    if (!entity.Has<PointedAtByHand>()) {
      if (engine::SceneObject* pointedAt = PointedAtBy(object)) entity.Set(PointedAtByHand{pointedAt});
    }
    if (const auto* pointedAt = entity.Find<PointedAtByHand>(); pointedAt != nullptr && pointedAt->Object) {
      std::ranges::copy(game::MarkedPoints({pointedAt->Object}), std::back_inserter(points));
    }
    pointers.push_back({object.Position(), std::move(points)});
  }

  // Where the arrow leads: its own markings, or a touch target's square round it, with the hands that point at it as
  // one, and a site's building.
  for (auto [entity, arrow] : _arrow) {
    const engine::SceneObject* target = arrow.Arrow ? arrow.Arrow->Target().Get() : nullptr;
    if (target == nullptr || !target->IsActive()) continue;
    const engine::Vec3 at = target->Position();
    std::vector<engine::Ref<engine::SceneObject>> canvases;
    for (engine::Canvas* canvas : target->GetComponentsInChildren<engine::Canvas>()) {
      if (canvas->IsRoot()) canvases.emplace_back(&canvas->Owner());
    }
    std::vector<engine::Vec3> points = game::MarkedPoints(canvases);
    if (points.empty()) {
      scene->Hand(GetWorld(), rankAt(at), at, {at}, kTargetHalfSize * engine::Canvas::ScreenScaleFactor());
    }
    if (const engine::SceneObject* building = game::BuildingOfSiteAt(GetWorld(), at, *scene->Level)) {
      scene->Hand(GetWorld(), rankAt(at), at, game::BuildingPoints(*building));
    }
    for (Pointer& pointer : pointers) {
      if (glm::distance(pointer.At, at) > kPointedAt) continue;
      std::ranges::move(pointer.Points, std::back_inserter(points));
      pointer.Points.clear();
    }
    scene->Hand(GetWorld(), rankAt(at), at, std::move(points));
  }
  for (Pointer& pointer : pointers) {
    scene->Hand(GetWorld(), rankAt(pointer.At), pointer.At, std::move(pointer.Points));
  }
}

}  // namespace tutorial
