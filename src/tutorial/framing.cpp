#include "tutorial/framing.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

#include "engine/camera/virtual_camera.h"
#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "shell/camera/cameras.h"

namespace tutorial {
namespace {

constexpr float kAroundZone = 3;  // metres from a zone to the canvases of its place that are its own

// The player's body, from his feet to above his head, as points that must stay in view too.
constexpr float kBodyHalfWidth = 0.5F;
constexpr float kBodyHeight = 2.2F;
constexpr float kTargetHalfSize = 44;  // design pixels round a target that has no marking of its own: a touch target

constexpr float kFaint = 0.05F;  // an alpha below which a graphic shows nothing

constexpr int kLeanPasses = 6;   // each one corrects for how much less than the player the farther points move
constexpr float kInside = 0.5F;  // pixels that the goals may still stand out of the free area
constexpr float kPast = 8;       // pixels beyond the screen's edge that the middle of a goal out of sight lies at least
constexpr int kPullSteps = 4;    // distances tried between standing at rest and standing back as far as it may

// What comes first when not all can be framed: the zone he stands in, then where the arrow leads, then the nearest.
// Where the arrow leads from too far to share the screen with him is never framed, only kept from showing cut.
enum class Precedence { Underfoot, Target, Near, Far };

struct Goal {
  Precedence Rank = Precedence::Near;
  float Distance = 0;                // from the player
  std::vector<engine::Vec3> Points;  // in the world
  float Margin = 0;                  // pixels round them
};

struct Placement {
  float Pull = 0;            // metres back from the camera's place
  engine::Vec2 Lean{0};      // metres along x and z
  std::vector<bool> Fitted;  // of the goals in order, those in view
  std::vector<bool> Whole;   // and those framed or out of sight, not cut

  // Better if it cuts none of those that come first that the other cuts, or else frames more of them.
  bool operator>(const Placement& other) const {
    return std::pair(Whole, Fitted) > std::pair(other.Whole, other.Fitted);
  }
};

// How far a span that is not too long must move to lie within [low, high].
float Correction(float min, float max, float low, float high) {
  return std::max(low - min, 0.0F) + std::min(high - max, 0.0F);
}

}  // namespace

std::vector<engine::Ref<engine::SceneObject>> ZoneMarkings(const engine::SceneObject& zone,
                                                           const engine::SceneObject& level) {
  const auto canvasesIn = [](const engine::SceneObject& branch, const engine::SceneObject* around) {
    std::vector<engine::Ref<engine::SceneObject>> canvases;
    for (engine::Canvas* canvas : branch.GetComponentsInChildren<engine::Canvas>(engine::Search::IncludeInactive)) {
      if (!canvas->IsRoot()) continue;
      if (around != nullptr && glm::distance(canvas->Owner().Position(), around->Position()) > kAroundZone) continue;
      canvases.emplace_back(&canvas->Owner());
    }
    return canvases;
  };
  std::vector<engine::Ref<engine::SceneObject>> markings = canvasesIn(zone, nullptr);
  if (!markings.empty()) return markings;
  const engine::SceneObject* place = &zone;
  while (place->Parent() != nullptr && place->Parent() != &level) place = place->Parent();
  return place == &zone ? markings : canvasesIn(*place, &zone);
}

void FrameNearbyZones::Run() {
  const engine::Ref<engine::VirtualCamera> live = engine::CameraBrain::LiveCamera();
  const engine::Camera* camera = engine::Camera::Main();
  const ecs::Entity player = _player.First();
  if (!live || camera == nullptr || player.IsNull()) return;
  const auto* framing = live->Owner().GetComponent<shell::GoalFraming>();
  const engine::SceneObject& body = frame::ObjectOf(player);
  if (framing == nullptr || !live->follow) {
    live->framing = engine::kZero;
    return;
  }
  // A view that flies to something else frames it and where the arrow leads, and leaves the player's zones alone.
  const bool isOnPlayer = live->follow->IsWithin(body);

  // Seen from where the live camera comes to rest, neither leaning nor standing back, which turn it not at all; the
  // camera itself may still be on its way, or blending there from a flight.
  const engine::CameraView resting = live->RestingView(camera->Owner().Rotation());
  const engine::Vec3 rest = resting.Position - live->framing;
  const engine::Quat turn = resting.Rotation;

  const engine::Vec3 feet = isOnPlayer ? body.Position() : live->follow->Position();
  const float unit = engine::Canvas::ScreenScaleFactor();
  Goal self;
  if (isOnPlayer) {
    for (const float x : {-kBodyHalfWidth, kBodyHalfWidth}) {
      for (const float y : {0.0F, kBodyHeight}) self.Points.push_back(feet + engine::Vec3(x, y, 0));
    }
  } else {
    self.Points = {feet};
    self.Margin = kTargetHalfSize * unit;
  }

  const auto encapsulateRect = [](std::vector<engine::Vec3>& marked, const engine::SceneObject& object) {
    const engine::Rect rect = engine::RectTransform::Of(object);
    for (const engine::Vec2 corner :
         {rect.Min, engine::Vec2(rect.Min.x, rect.Max.y), rect.Max, engine::Vec2(rect.Max.x, rect.Min.y)}) {
      marked.push_back(object.TransformPoint(engine::Vec3(corner, 0)));
    }
  };
  // A canvas's own rectangle and what it draws, which may stand out of it: a machine's signs hang from a bare point.
  const auto markingOf = [&](const auto& canvases) {
    std::vector<engine::Vec3> marked;
    for (const auto& canvas : canvases) {
      if (!canvas || !canvas->IsActive()) continue;
      encapsulateRect(marked, *canvas);
      for (const engine::Graphic* graphic : canvas->template GetComponentsInChildren<engine::Graphic>()) {
        if (graphic->IsEnabled() && graphic->Alpha() * graphic->Tint().A >= kFaint) {
          encapsulateRect(marked, graphic->Owner());
        }
      }
    }
    return marked;
  };
  const auto distanceTo = [&feet](const engine::SceneObject& object) {
    const engine::Vec3 apart = object.Position() - feet;
    return glm::length(engine::Vec2(apart.x, apart.z));
  };

  std::vector<Goal> goals;
  const engine::SceneObject* level = body.Parent();
  for (auto [entity, zone] : _zones) {
    if (!isOnPlayer) break;
    const engine::SceneObject& object = frame::ObjectOf(entity);
    const float distance = distanceTo(object);
    if (distance > framing->reach) continue;
    if (!entity.Has<FramedMarkings>()) entity.Set(FramedMarkings{ZoneMarkings(object, *level)});
    const auto* inside = entity.Find<mechanic::CurrentlyInteractingList>();
    const Precedence rank = inside != nullptr && inside->Contains(player) ? Precedence::Underfoot : Precedence::Near;
    if (auto marked = markingOf(entity.Get<FramedMarkings>().Canvases); !marked.empty()) {
      goals.push_back({rank, distance, std::move(marked)});
    }
  }

  // What the customers round him want, which he reads to know what to bring.
  for (auto [entity, order] : _orders) {
    if (!isOnPlayer) break;
    const engine::Ref<engine::SceneObject>& bubble = order.Counter->counterPanel;
    if (!bubble || !bubble->IsActive()) continue;
    const float distance = distanceTo(*bubble);
    if (distance > framing->reach) continue;
    if (auto marked = markingOf(std::array{bubble}); !marked.empty()) {
      goals.push_back({Precedence::Near, distance, std::move(marked)});
    }
  }

  // Where the arrow leads: its own markings, or a touch target's square round it.
  for (auto [entity, arrow] : _arrow) {
    const engine::SceneObject* target = arrow.Arrow ? arrow.Arrow->Target().Get() : nullptr;
    if (target == nullptr || !target->IsActive()) continue;
    const float distance = distanceTo(*target);
    const Precedence rank = distance > framing->targetReach ? Precedence::Far : Precedence::Target;
    std::vector<engine::SceneObject*> canvases;
    for (engine::Canvas* canvas : target->GetComponentsInChildren<engine::Canvas>()) {
      if (canvas->IsRoot()) canvases.push_back(&canvas->Owner());
    }
    std::vector<engine::Vec3> marked = markingOf(canvases);
    if (marked.empty()) {
      goals.push_back({rank, distance, {target->Position()}, kTargetHalfSize * unit});
    } else {
      goals.push_back({rank, distance, std::move(marked)});
    }
  }
  std::ranges::sort(goals, {}, [](const Goal& goal) { return std::pair(goal.Rank, goal.Distance); });

  const shell::FramingLimits& limits = framing->Current();
  const engine::Margins& margin = limits.margin;
  const engine::Rect screen{engine::Vec2(0), engine::Vec2(engine::Screen().Size())};
  const engine::Rect free{margin.Min * unit, screen.Max - margin.Max * unit};
  const engine::Rect sight{screen.Min - kPast, screen.Max + kPast};  // where a goal's middle is in sight
  const engine::Vec3 back = turn * -engine::kForward;

  // Leans the view standing back by so much from its place, fitting the goals in the order given: one that would not
  // fit beside those before it, or would lean the view too far, is left out.
  const auto frameFrom = [&](float pull, const std::vector<size_t>& order) -> std::optional<Placement> {
    const auto project = [&](engine::Vec3 world) {
      return engine::Vec2(camera->WorldToScreenPointFrom(world, rest + pull * back, turn, resting.FieldOfView));
    };
    // Leaning by a metre along x or z moves everything on the screen the other way by these many pixels.
    const engine::Vec2 origin = project(feet);
    const engine::Vec2 alongX = origin - project(feet + engine::kRight);
    const engine::Vec2 alongZ = origin - project(feet + engine::kForward);
    const float determinant = alongX.x * alongZ.y - alongZ.x * alongX.y;
    if (std::abs(determinant) < engine::kEpsilon) return std::nullopt;

    // Where the goals are on the screen with the view leant by so much: moving the view is moving the world back.
    const auto areaOf = [&](const std::vector<const Goal*>& framed, engine::Vec2 lean) {
      std::optional<engine::Rect> area;
      for (const Goal* goal : framed) {
        for (const engine::Vec3& point : goal->Points) {
          const engine::Vec2 at = project(point - engine::Vec3(lean.x, 0, lean.y));
          const engine::Rect around{at - goal->Margin, at + goal->Margin};
          area = area ? engine::Rect{glm::min(area->Min, around.Min), glm::max(area->Max, around.Max)} : around;
        }
      }
      return *area;
    };
    // How far an area must move on the screen to lie within the free area.
    const auto shiftInside = [&](const engine::Rect& area) {
      engine::Vec2 shift;
      for (int axis = 0; axis < 2; ++axis) {
        shift[axis] = Correction(area.Min[axis], area.Max[axis], free.Min[axis], free.Max[axis]);
      }
      return shift;
    };
    // The lean that moves what stands where the player does by so many pixels.
    const auto leanBy = [&](engine::Vec2 shift) {
      return engine::Vec2{(shift.x * alongZ.y - alongZ.x * shift.y) / determinant,
                          (alongX.x * shift.y - shift.x * alongX.y) / determinant};
    };
    // The lean that brings the goals within the free area, keeping the player himself inside it; none if it is too
    // far. What lies farther than the player moves less on the screen, so the lean is made good over a few passes,
    // until they are all inside.
    const auto leanFor = [&](const std::vector<const Goal*>& framed) -> std::optional<engine::Vec2> {
      engine::Vec2 lean(0);
      for (int pass = 0;; ++pass) {
        const engine::Rect area = areaOf(framed, lean);
        if (area.Size().x > free.Size().x || area.Size().y > free.Size().y) return std::nullopt;
        const engine::Vec2 shift = shiftInside(area);
        if (glm::length(shift) < kInside) return lean;
        if (pass == kLeanPasses) return std::nullopt;
        lean += leanBy(shift);
        if (glm::length(lean) > limits.maxShift) return std::nullopt;
      }
    };
    // A goal left out is better out of sight than cut by an edge or under a control, so unless it is clear already
    // the view leans on to take its middle off the screen, where it can do that keeping those framed inside.
    const auto leanPast = [&](const Goal& goal, engine::Vec2 from,
                              const std::vector<const Goal*>& framed) -> std::optional<engine::Vec2> {
      const std::vector<const Goal*> alone{&goal};
      const auto middle = [&](engine::Vec2 lean) { return areaOf(alone, lean).Center(); };
      const engine::Vec2 start = middle(from);
      if (!sight.Contains(start) || glm::length(shiftInside(areaOf(alone, from))) < kInside) return from;
      std::optional<engine::Vec2> nearest;
      for (const engine::Vec2 beyond :
           {engine::Vec2(sight.Min.x - kPast, start.y), engine::Vec2(sight.Max.x + kPast, start.y),
            engine::Vec2(start.x, sight.Min.y - kPast), engine::Vec2(start.x, sight.Max.y + kPast)}) {
        engine::Vec2 lean = from;
        for (int pass = 0; pass < kLeanPasses && glm::distance(middle(lean), beyond) >= kInside; ++pass) {
          lean += leanBy(beyond - middle(lean));
        }
        const bool fits = !sight.Contains(middle(lean)) && glm::length(lean) <= limits.maxShift &&
                          glm::length(shiftInside(areaOf(framed, lean))) < kInside;
        if (fits && (!nearest || glm::distance(lean, from) < glm::distance(*nearest, from))) nearest = lean;
      }
      return nearest;
    };
    std::vector<const Goal*> framed{&self};
    Placement result{pull, leanFor(framed).value_or(engine::Vec2(0)), std::vector<bool>(goals.size(), false),
                     std::vector<bool>(goals.size(), true)};
    for (const size_t i : order) {
      if (goals[i].Rank == Precedence::Far) continue;
      framed.push_back(&goals[i]);
      const std::optional<engine::Vec2> fits = leanFor(framed);
      result.Fitted[i] = fits.has_value();
      if (fits) {
        result.Lean = *fits;
      } else {
        framed.pop_back();
      }
    }
    for (size_t i = 0; i < goals.size(); ++i) {
      if (result.Fitted[i]) continue;
      const std::optional<engine::Vec2> past = leanPast(goals[i], result.Lean, framed);
      if (past) {
        result.Lean = *past;
      } else {
        result.Whole[i] = false;
      }
    }
    return result;
  };

  // Where the arrow leads may also give way to the zones round him, if that leaves none of them cut while it goes out
  // of sight: he is walking away from them, and will see it as he comes nearer.
  std::vector<size_t> inTurn(goals.size());
  std::iota(inTurn.begin(), inTurn.end(), 0);
  std::vector<size_t> nearFirst = inTurn;
  std::ranges::stable_partition(nearFirst, [&](size_t i) { return goals[i].Rank != Precedence::Target; });

  // As close as he stands if that fits them all, or else the nearest that cuts the fewest of those that come first
  // and frames the most of them.
  std::vector<bool> all;
  for (const Goal& goal : goals) all.push_back(goal.Rank != Precedence::Far);
  std::vector<const std::vector<size_t>*> orders{&inTurn};
  if (nearFirst != inTurn) orders.push_back(&nearFirst);
  const auto choose = [&] {
    std::optional<Placement> best;
    for (int step = 0; step <= kPullSteps; ++step) {
      for (const std::vector<size_t>* order : orders) {
        const std::optional<Placement> tried =
            frameFrom(limits.maxPullBack * static_cast<float>(step) / kPullSteps, *order);
        if (tried && (!best || *tried > *best)) best = tried;
        if (best && best->Fitted == all && std::ranges::all_of(best->Whole, std::identity())) return best;
      }
    }
    return best;
  };
  const std::optional<Placement> best = choose();
  if (!best) return;
  live->framing = engine::Vec3(best->Lean.x, 0, best->Lean.y) + best->Pull * back;
}

}  // namespace tutorial
