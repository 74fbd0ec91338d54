#include "shell/camera/framing.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <tuple>

#include "engine/camera/virtual_camera.h"
#include "engine/core/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"

namespace shell {
namespace {

constexpr float kControlClearance = 12;  // design pixels that goals keep from a control on the screen
constexpr float kTargetHalfSize = 44;  // design pixels round what a view follows that is not the player: a touch target
constexpr int kLeanPasses = 6;         // each one corrects for how much less than the player the farther points move
constexpr float kInside = 0.5F;        // pixels that the goals may still stand out of the free area
constexpr float kPast = 8;             // pixels beyond the screen's edge that a goal out of sight lies at least
constexpr int kPullSteps = 4;          // distances tried between standing at rest and standing back as far as it may
constexpr int kPushes = 8;             // panels that goals are moved off in turn before they are taken not to fit

// How far a span that is not too long must move to lie within [low, high].
float Correction(float min, float max, float low, float high) {
  return std::max(low - min, 0.0F) + std::min(high - max, 0.0F);
}

engine::Rect Moved(const engine::Rect& rect, engine::Vec2 by) { return {rect.Min + by, rect.Max + by}; }

// The rectangle round them all; none round none.
engine::Rect Bounding(const std::vector<engine::Rect>& rects) {
  if (rects.empty()) return {};
  return std::accumulate(rects.begin() + 1, rects.end(), rects.front(),
                         [](const engine::Rect& all, const engine::Rect& rect) { return all.Union(rect); });
}

bool IsApart(const engine::Rect& a, const engine::Rect& b) {
  return a.Max.x < b.Min.x || b.Max.x < a.Min.x || a.Max.y < b.Min.y || b.Max.y < a.Min.y;
}

// Whether an area reaches under a panel by more than the goals may stand out of the free area.
bool IsUnder(const engine::Rect& area, const engine::Rect& panel) { return area.Overlaps(panel.Grown(-kInside)); }

// The goals, the view and its limits, seen standing back by so much from the view's place.
class Framer {
 public:
  Framer(const engine::Camera& camera, const FramingView& view, const FramingLimits& limits,
         const std::vector<const FramingGoal*>& goals, float pull)
      : _view(view),
        _limits(limits),
        _goals(goals),
        _pull(pull),
        _back(view.Rotation * -engine::kForward),
        _project(camera.ScreenProjectionFrom(view.Position + pull * _back, view.Rotation, view.FieldOfView)) {
    // Leaning by a metre along x or z moves everything on the screen the other way by these many pixels.
    const engine::Vec2 origin = Project(view.Followed);
    _alongX = origin - Project(view.Followed + engine::kRight);
    _alongZ = origin - Project(view.Followed + engine::kForward);
    _determinant = _alongX.x * _alongZ.y - _alongZ.x * _alongX.y;
  }

  bool CanLean() const { return std::abs(_determinant) >= engine::kEpsilon; }

  // Leans the view, fitting the goals in the order given: one that would not fit beside those before it, or would lean
  // the view too far, is left out, and then taken out of sight if that keeps those framed inside.
  FramingPlacement Place(const std::vector<size_t>& order) const {
    std::vector<const FramingGoal*> framed;
    engine::Vec2 lean(0);
    std::vector<bool> isFramed(_goals.size(), false);
    for (const size_t i : order) {
      if (_goals[i]->Rank == FramingRank::Far) continue;
      framed.push_back(_goals[i]);
      if (const std::optional<engine::Vec2> fits = LeanFor(framed)) {
        lean = *fits;
        isFramed[i] = true;
      } else {
        framed.pop_back();
      }
    }
    for (size_t i = 0; i < _goals.size(); ++i) {
      if (isFramed[i]) continue;
      if (const std::optional<engine::Vec2> past = LeanPast(*_goals[i], lean, framed)) lean = *past;
    }
    return Judge(lean);
  }

 private:
  engine::Vec2 Project(engine::Vec3 world) const { return engine::Vec2(_project(world)); }

  // Where each goal is on the screen with the view leant by so much: moving the view is moving the world back.
  std::vector<engine::Rect> AreasOf(const std::vector<const FramingGoal*>& goals, engine::Vec2 lean) const {
    std::vector<engine::Rect> areas;
    for (const FramingGoal* goal : goals) {
      std::optional<engine::Rect> area;
      for (const engine::Vec3& point : goal->Points) {
        const engine::Vec2 at = Project(point - engine::Vec3(lean.x, 0, lean.y));
        const engine::Rect around{at - goal->Margin, at + goal->Margin};
        area = area ? area->Union(around) : around;
      }
      if (area) areas.push_back(*area);
    }
    return areas;
  }

  engine::Rect AreaOf(const std::vector<const FramingGoal*>& goals, engine::Vec2 lean) const {
    return Bounding(AreasOf(goals, lean));
  }

  // How far an area must move on the screen to lie within the free area.
  engine::Vec2 ShiftIntoFree(const engine::Rect& area) const {
    engine::Vec2 shift;
    for (int axis = 0; axis < 2; ++axis) {
      shift[axis] = Correction(area.Min[axis], area.Max[axis], _view.Free.Min[axis], _view.Free.Max[axis]);
    }
    return shift;
  }

  // How far the goals must move on the screen to lie within the free area and clear of the panels, or none if they
  // can't be clear of all. Off a panel that one lies under they move the shortest way that keeps them all in the free
  // area, clear of every panel if some way is, and then off the next. Between two panels a shortest way alone could
  // push them back and forth, and end where it began.
  std::optional<engine::Vec2> ShiftInside(const std::vector<const FramingGoal*>& goals, engine::Vec2 lean) const {
    const std::vector<engine::Rect> areas = AreasOf(goals, lean);
    if (areas.empty()) return engine::Vec2(0);
    const engine::Rect all = Bounding(areas);
    engine::Vec2 shift = ShiftIntoFree(all);
    for (int push = 0; push < kPushes; ++push) {
      const std::optional<std::pair<engine::Rect, engine::Rect>> under = FirstUnderAPanel(areas, shift);
      if (!under) return shift;
      const auto& [area, panel] = *under;
      const std::array<engine::Vec2, 4> ways{
          engine::Vec2(panel.Min.x - area.Max.x, 0), engine::Vec2(panel.Max.x - area.Min.x, 0),
          engine::Vec2(0, panel.Min.y - area.Max.y), engine::Vec2(0, panel.Max.y - area.Min.y)};
      const auto cost = [&](engine::Vec2 way) {
        const bool staysFree = glm::length(ShiftIntoFree(Moved(all, shift + way))) < kInside;
        const bool isClear = !FirstUnderAPanel(areas, shift + way);
        return std::tuple(!staysFree, !isClear, glm::length(way));
      };
      shift += *std::ranges::min_element(ways, {}, cost);
    }
    if (FirstUnderAPanel(areas, shift)) return std::nullopt;
    return shift;
  }

  std::optional<std::pair<engine::Rect, engine::Rect>> FirstUnderAPanel(const std::vector<engine::Rect>& areas,
                                                                        engine::Vec2 shift) const {
    for (const engine::Rect& area : areas) {
      const engine::Rect moved = Moved(area, shift);
      for (const engine::Rect& panel : _view.Panels) {
        if (IsUnder(moved, panel)) return std::pair(moved, panel);
      }
    }
    return std::nullopt;
  }

  bool IsInside(const std::vector<const FramingGoal*>& goals, engine::Vec2 lean) const {
    const std::optional<engine::Vec2> shift = ShiftInside(goals, lean);
    return shift && glm::length(*shift) < kInside;
  }

  bool IsOutOfSight(const FramingGoal& goal, engine::Vec2 lean) const {
    return IsApart(AreaOf({&goal}, lean), _view.Screen.Grown(kPast / 2));
  }

  // The lean that moves what stands where the view's target does by so many pixels.
  engine::Vec2 LeanBy(engine::Vec2 shift) const {
    return {(shift.x * _alongZ.y - _alongZ.x * shift.y) / _determinant,
            (_alongX.x * shift.y - shift.x * _alongX.y) / _determinant};
  }

  // The lean that brings the goals within the free area; none if it is too far. What lies farther than what the view
  // follows moves less on the screen, so the lean is made good over a few passes, until they are all inside.
  std::optional<engine::Vec2> LeanFor(const std::vector<const FramingGoal*>& goals) const {
    engine::Vec2 lean(0);
    for (int pass = 0;; ++pass) {
      const engine::Rect area = AreaOf(goals, lean);
      if (area.Size().x > _view.Free.Size().x || area.Size().y > _view.Free.Size().y) return std::nullopt;
      const std::optional<engine::Vec2> shift = ShiftInside(goals, lean);
      if (!shift) return std::nullopt;
      if (glm::length(*shift) < kInside) return lean;
      if (pass == kLeanPasses) return std::nullopt;
      lean += LeanBy(*shift);
      if (glm::length(lean) > _limits.maxShift) return std::nullopt;
    }
  }

  // A goal left out is better wholly out of sight than cut by an edge or under a control, so unless it is clear
  // already the view leans on, the shortest way past an edge, where it can do that keeping those framed inside.
  std::optional<engine::Vec2> LeanPast(const FramingGoal& goal, engine::Vec2 from,
                                       const std::vector<const FramingGoal*>& framed) const {
    if (IsOutOfSight(goal, from) || IsInside({&goal}, from)) return from;
    const engine::Rect beyond = _view.Screen.Grown(kPast);
    std::optional<engine::Vec2> nearest;
    for (int side = 0; side < 4; ++side) {
      const int axis = side / 2;
      engine::Vec2 lean = from;
      for (int pass = 0; pass < kLeanPasses && !IsOutOfSight(goal, lean); ++pass) {
        const engine::Rect area = AreaOf({&goal}, lean);
        engine::Vec2 shift(0);
        shift[axis] = side % 2 == 0 ? beyond.Min[axis] - area.Max[axis] : beyond.Max[axis] - area.Min[axis];
        lean += LeanBy(shift);
      }
      const bool fits = IsOutOfSight(goal, lean) && glm::length(lean) <= _limits.maxShift && IsInside(framed, lean);
      if (fits && (!nearest || glm::distance(lean, from) < glm::distance(*nearest, from))) nearest = lean;
    }
    return nearest;
  }

  // Every goal as it stands with the view leant so: a later lean may have moved one that an earlier one brought in.
  FramingPlacement Judge(engine::Vec2 lean) const {
    FramingPlacement placement{engine::Vec3(lean.x, 0, lean.y) + _pull * _back, {}, {}};
    for (const FramingGoal* goal : _goals) {
      const bool isFramed = goal->Rank != FramingRank::Far && IsInside({goal}, lean);
      placement.Framed.push_back(isFramed);
      placement.Whole.push_back(isFramed || IsOutOfSight(*goal, lean) || IsInside({goal}, lean));
    }
    return placement;
  }

  const FramingView& _view;
  const FramingLimits& _limits;
  const std::vector<const FramingGoal*>& _goals;
  float _pull;
  engine::Vec3 _back;
  engine::ScreenProjection _project;
  engine::Vec2 _alongX{0};
  engine::Vec2 _alongZ{0};
  float _determinant = 0;
};

}  // namespace

bool FramingPlacement::operator>(const FramingPlacement& other) const {
  return std::pair(Whole, Framed) > std::pair(other.Whole, other.Framed);
}

std::optional<FramingPlacement> PlaceFraming(const engine::Camera& camera, const FramingView& view,
                                             const FramingLimits& limits, const std::vector<FramingGoal>& goals) {
  // In the order in which they come first, which is also the order of the flags compared.
  std::vector<size_t> ranked(goals.size());
  std::iota(ranked.begin(), ranked.end(), 0);
  std::ranges::stable_sort(ranked, {}, [&](size_t i) { return std::pair(goals[i].Rank, goals[i].Distance); });
  std::vector<const FramingGoal*> sorted;
  for (const size_t i : ranked) sorted.push_back(&goals[i]);

  // Where he is led may also give way to the zones round him, if that leaves none of them cut while it goes out of
  // sight: he is walking away from them, and will see it as he comes nearer.
  std::vector<size_t> inTurn(sorted.size());
  std::iota(inTurn.begin(), inTurn.end(), 0);
  std::vector<size_t> nearFirst = inTurn;
  std::ranges::stable_partition(nearFirst, [&](size_t i) { return sorted[i]->Rank != FramingRank::Target; });
  std::vector<std::vector<size_t>> orders{inTurn};
  if (nearFirst != inTurn) orders.push_back(nearFirst);

  // As close as it stands if that frames them all, or else the nearest that cuts the fewest of those that come first
  // and frames the most of them.
  std::vector<bool> all;
  for (const FramingGoal* goal : sorted) all.push_back(goal->Rank != FramingRank::Far);
  std::optional<FramingPlacement> best;
  const auto isPerfect = [&] { return best->Framed == all && std::ranges::all_of(best->Whole, std::identity()); };
  const auto tryOrders = [&] {
    for (int step = 0; step <= kPullSteps; ++step) {
      const Framer framer(camera, view, limits, sorted, limits.maxPullBack * static_cast<float>(step) / kPullSteps);
      if (!framer.CanLean()) continue;
      for (const std::vector<size_t>& order : orders) {
        const FramingPlacement tried = framer.Place(order);
        if (!best || tried > *best) best = tried;
        if (isPerfect()) return;
      }
    }
  };
  tryOrders();
  if (!best) return std::nullopt;
  // The first of those left cut may be framed first instead, right after what the view follows, if that cuts nothing
  // before it: what it then pushes out of sight is whole all the same.
  if (!isPerfect()) {
    orders.clear();
    for (size_t i = 0; i < sorted.size() && orders.empty(); ++i) {
      if (best->Whole[i] || sorted[i]->Rank == FramingRank::Far) continue;
      std::vector<size_t> first = inTurn;
      std::ranges::stable_partition(first,
                                    [&](size_t j) { return sorted[j]->Rank == FramingRank::Followed || j == i; });
      orders.push_back(std::move(first));
    }
    tryOrders();
  }

  // Back in the order given.
  FramingPlacement placement{best->Offset, std::vector<bool>(goals.size()), std::vector<bool>(goals.size())};
  for (size_t i = 0; i < ranked.size(); ++i) {
    placement.Framed[ranked[i]] = best->Framed[i];
    placement.Whole[ranked[i]] = best->Whole[i];
  }
  return placement;
}

void FrameGoals::Run() {
  const engine::Ref<engine::VirtualCamera> live = engine::CameraBrain::LiveCamera();
  const engine::Camera* camera = engine::Camera::Main();
  if (!live || camera == nullptr) return;
  const auto* framing = live->Owner().GetComponent<GoalFraming>();
  if (framing == nullptr || !live->follow) {
    live->framing = engine::kZero;
    return;
  }

  const float unit = engine::Canvas::ScreenScaleFactor();
  std::vector<engine::Rect> panels;
  if (framing->clearOfControls) {
    const engine::ScreenCover cover = engine::Ui().Cover();
    if (cover.HasBackdrop) return;
    for (const engine::ScreenPanel& panel : cover.Panels) {
      panels.push_back(panel.Pixels.Grown(kControlClearance * unit));
    }
  }

  // Seen from where the live camera comes to rest, neither leaning nor standing back, which turn it not at all; the
  // camera itself may still be on its way, or blending there from a flight.
  const engine::CameraView resting = live->RestingView(camera->Owner().Rotation());
  const FramingLimits& limits = framing->Current();
  const engine::Rect screen{engine::Vec2(0), engine::Vec2(engine::Screen().Size())};
  const FramingView view{resting.Position - live->framing,
                         resting.Rotation,
                         resting.FieldOfView,
                         live->follow->Position(),
                         screen,
                         {limits.margin.Min * unit, screen.Max - limits.margin.Max * unit},
                         std::move(panels)};

  std::vector<FramingGoal> goals;
  for (auto [entity, goal] : _goals) goals.push_back(goal);
  // What the view follows stays in view; what is not the player, who hands his own body, as a touch target.
  if (std::ranges::none_of(goals, [](const FramingGoal& goal) { return goal.Rank == FramingRank::Followed; })) {
    goals.push_back({FramingRank::Followed, 0, {view.Followed}, kTargetHalfSize * unit});
  }
  if (const std::optional<FramingPlacement> placement = PlaceFraming(*camera, view, limits, goals)) {
    live->framing = placement->Offset;
  }
}

}  // namespace shell
