#include "tutorial/framing.h"

#include "engine/ui/canvas.h"
#include "game/hud/framing.h"

namespace tutorial {
namespace {

constexpr float kTargetHalfSize = 44;  // design pixels round a target that has no marking of its own: a touch target
constexpr float kPointedAt = 2.5F;     // metres from a hand to the pad or sign that it points at
constexpr float kTapReach = 1.5F;      // how much farther from where it stands a hand's picture draws back as it taps

}  // namespace

engine::SceneObject* PointedAtBy(const engine::SceneObject& hand, const engine::SceneObject& level) {
  engine::SceneObject* pointedAt = nullptr;
  float nearest = kPointedAt;
  for (engine::Canvas* canvas : level.GetComponentsInChildren<engine::Canvas>()) {
    engine::SceneObject& object = canvas->Owner();
    if (!canvas->IsRoot() || canvas->Mode() == engine::CanvasMode::Screen || &object == &hand) continue;
    if (object.GetComponent<TutorialHandComponent>() != nullptr) continue;
    const float distance = glm::distance(object.Position(), hand.Position());
    if (distance < nearest) {
      nearest = distance;
      pointedAt = &object;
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

  // Where the arrow leads: its own markings, or a touch target's square round it, and a site's building.
  for (auto [entity, arrow] : _arrow) {
    const engine::SceneObject* target = arrow.Arrow ? arrow.Arrow->Target().Get() : nullptr;
    if (target == nullptr || !target->IsActive()) continue;
    const engine::Vec3 at = target->Position();
    std::vector<engine::Ref<engine::SceneObject>> canvases;
    for (engine::Canvas* canvas : target->GetComponentsInChildren<engine::Canvas>()) {
      if (canvas->IsRoot()) canvases.emplace_back(&canvas->Owner());
    }
    std::vector<engine::Vec3> marked = game::MarkedPoints(canvases);
    if (marked.empty()) {
      scene->Hand(GetWorld(), rankAt(at), at, {at}, kTargetHalfSize * engine::Canvas::ScreenScaleFactor());
    } else {
      scene->Hand(GetWorld(), rankAt(at), at, std::move(marked));
    }
    if (const engine::SceneObject* building = game::BuildingOfSiteAt(GetWorld(), at, *scene->Level)) {
      scene->Hand(GetWorld(), rankAt(at), at, game::BuildingPoints(*building));
    }
  }

  // The hands that point out what to do, in the world.
  for (auto [entity, pointer] : _hands) {
    auto* inWorld = dynamic_cast<TutorialHandComponent*>(pointer.Hand);
    if (inWorld == nullptr || !inWorld->Owner().IsActive()) continue;
    engine::SceneObject& object = inWorld->Owner();
    std::vector<engine::Vec3> points = game::MarkedPoints({engine::Ref<engine::SceneObject>(&object)});
    for (size_t i = 0, shown = points.size(); i < shown; ++i) {
      points.push_back(object.Position() + (points[i] - object.Position()) * kTapReach);
    }
    scene->Hand(GetWorld(), rankAt(object.Position()), object.Position(), std::move(points));
    if (engine::SceneObject* pointedAt = PointedAtBy(object, *scene->Level)) {
      scene->Hand(GetWorld(), rankAt(object.Position()), object.Position(),
                  game::MarkedPoints({engine::Ref<engine::SceneObject>(pointedAt)}));
    }
  }
}

}  // namespace tutorial
