#include "tools/playtest/covered.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/pointer.h"
#include "engine/ui/queries.h"
#include "game/buildings/building.h"
#include "game/hud/framing.h"
#include "mechanic/resources/counters.h"
#include "mechanic/zones/zone.h"
#include "shell/states/game_state.h"
#include "tools/playtest/player.h"
#include "tools/playtest/world_report.h"
#include "tutorial/arrow.h"
#include "tutorial/framing.h"
#include "tutorial/hands.h"

namespace playtest {
namespace {

constexpr float kNearby = 6;            // metres from the player, or from what the view follows
constexpr float kSettled = 1;           // metres from where the view comes to rest
constexpr float kTargetSize = 88;       // design pixels round a target that has no marking of its own
constexpr float kBackdropShare = 0.4F;  // of the screen: a graphic this large is a screen's backdrop, not a control
constexpr float kFaint = 0.05F;         // an alpha below which a graphic hides nothing
constexpr float kPictureShare = 0.6F;   // of the box of a hand turned on its canvas, that its picture takes up

struct Area {
  const engine::SceneObject* Object = nullptr;
  engine::Rect Pixels;
  const engine::Canvas* Root = nullptr;
  size_t Order = 0;  // from back to front
};

engine::Rect WholeScreen() { return {engine::Vec2(0), engine::Vec2(engine::Screen().Size())}; }

// Stands the main camera where the view comes to rest for as long as it lives.
class SeenFromRest {
 public:
  SeenFromRest(engine::Camera& camera, const engine::CameraView& rest)
      : _camera(camera), _was{camera.Owner().Position(), camera.Owner().Rotation(), camera.fieldOfView} {
    Place(rest);
  }
  ~SeenFromRest() { Place(_was); }
  SeenFromRest(const SeenFromRest&) = delete;
  SeenFromRest& operator=(const SeenFromRest&) = delete;

 private:
  void Place(const engine::CameraView& view) {
    _camera.Owner().SetPosition(view.Position);
    _camera.Owner().SetRotation(view.Rotation);
    _camera.fieldOfView = view.FieldOfView;
  }

  engine::Camera& _camera;
  engine::CameraView _was;
};

// Where the graphics in the world and on the screen are, as the player would see them now.
struct View {
  std::vector<Area> World;      // on world canvases, standing or on the ground
  std::vector<Area> Covers;     // panels, hints and controls on the screen
  std::vector<Area> Controls;   // of the covers, those that take taps
  bool IsBehindScreen = false;  // a screen's backdrop dims or hides the world, which then asks nothing of the player
};

bool IsJoystick(const engine::SceneObject& object) {
  for (const engine::SceneObject* at = &object; at != nullptr; at = at->Parent()) {
    if (at->Name() == "Joystick") return true;
  }
  return false;
}

View Look() {
  const engine::Vec2 screen(engine::Screen().Size());
  View view;
  const std::vector<engine::ShownGraphic> shown = engine::Ui().Shown();
  for (size_t order = 0; order < shown.size(); ++order) {
    const engine::ShownGraphic& graphic = shown[order];
    const engine::SceneObject& object = graphic.View->Owner();
    const float alpha = graphic.GroupAlpha * graphic.View->Alpha() * graphic.View->Tint().A;
    if (alpha < kFaint) continue;
    const std::optional<engine::Rect> pixels = engine::OnScreen(object, graphic.Area);
    if (!pixels) continue;
    const Area area{&object, *pixels, engine::Canvas::RootOf(object), order};
    if (graphic.Mode != engine::CanvasMode::Screen) {
      view.World.push_back(area);
      continue;
    }
    const engine::Vec2 size = pixels->Size();
    if (size.x * size.y >= kBackdropShare * screen.x * screen.y) {
      view.IsBehindScreen = true;
    } else if (!IsJoystick(object)) {
      view.Covers.push_back(area);
      if (graphic.TakesTaps) view.Controls.push_back(area);
    }
  }
  return view;
}

// From the level's top, as the content names it, or from the scene's top for what is not in the level.
std::string NameOf(const engine::SceneObject& object, const engine::SceneObject* level) {
  std::string name = object.Name();
  for (const engine::SceneObject* at = object.Parent(); at != nullptr && at != level; at = at->Parent()) {
    name = at->Name() + "/" + name;
  }
  return name;
}

// What the player is to see, and the pieces of the screen that it takes up.
struct Subject {
  const engine::SceneObject* Object = nullptr;
  std::vector<engine::Rect> Pieces;
  bool IsStackable = true;  // whether the signs in the world may stand over it, as they may not over a hand
  const engine::SceneObject* PointedAt = nullptr;  // the sign that a hand points at, which it stands over by design
};

// The object's marking on the screen: the world graphics beneath it in view, or if it has none at all, a touch target's
// square round its middle.
std::optional<engine::Rect> Marking(const engine::SceneObject& object, const View& view) {
  std::optional<engine::Rect> marking;
  for (const Area& area : view.World) {
    if (area.Object->IsWithin(object)) marking = marking ? marking->Union(area.Pixels) : area.Pixels;
  }
  // Only what shows no canvas at all is a touch target.
  const engine::Camera* camera = engine::Camera::Main();
  if (marking || !object.GetComponentsInChildren<engine::Canvas>().empty() || camera == nullptr) return marking;
  const engine::Vec3 middle = camera->WorldToScreenPoint(object.Position());
  if (middle.z <= 0) return std::nullopt;
  const float half = kTargetSize * engine::Canvas::ScreenScaleFactor() / 2;
  return engine::Rect{engine::Vec2(middle) - half, engine::Vec2(middle) + half};
}

// The boxes of the models that make a building up as far as it stands, and the scaffold round what is to come.
std::vector<engine::Rect> PiecesOf(const engine::SceneObject& building) {
  const engine::Camera& camera = *engine::Camera::Main();
  std::vector<engine::Rect> pieces;
  for (const engine::MeshRenderer* model : building.GetComponentsInChildren<engine::MeshRenderer>()) {
    if (!model->IsEnabled() || !model->model) continue;
    const engine::Bounds box = model->WorldBounds();
    std::optional<engine::Rect> piece;
    bool isBehind = false;
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vec3 at((corner & 1) != 0 ? box.Max.x : box.Min.x, (corner & 2) != 0 ? box.Max.y : box.Min.y,
                            (corner & 4) != 0 ? box.Max.z : box.Min.z);
      const engine::Vec3 point = camera.WorldToScreenPoint(at);
      isBehind = isBehind || point.z <= 0;
      const engine::Rect dot{engine::Vec2(point), engine::Vec2(point)};
      piece = piece ? piece->Union(dot) : dot;
    }
    if (!isBehind && piece) pieces.push_back(*piece);
  }
  return pieces;
}

// Only what lies wholly beyond the screen's edges is not yet in sight. What is in sight must be whole: not cut by an
// edge, and under no panel, hint or control, nor, if it may not be stacked on, under a sign in the world.
bool IsHidden(const Subject& subject, const View& view) {
  const engine::Rect screen = WholeScreen();
  const engine::Rect edges = screen.Grown(1);
  const auto isInSight = [&](const engine::Rect& piece) { return piece.Overlaps(screen); };
  if (std::ranges::none_of(subject.Pieces, isInSight)) return false;
  for (const engine::Rect& piece : subject.Pieces) {
    if (!edges.Contains(piece.Min) || !edges.Contains(piece.Max)) return true;
    if (std::ranges::any_of(view.Covers, [&](const Area& cover) { return cover.Pixels.Overlaps(piece); })) return true;
    if (subject.IsStackable) continue;
    // A hand's picture is turned within its box, and fills only the middle of it.
    const engine::Rect picture{piece.Center() - piece.Size() * kPictureShare / 2.0F,
                               piece.Center() + piece.Size() * kPictureShare / 2.0F};
    for (const Area& sign : view.World) {
      const bool isOwn = sign.Object->IsWithin(*subject.Object) || subject.Object->IsWithin(sign.Root->Owner()) ||
                         (subject.PointedAt != nullptr && sign.Object->IsWithin(*subject.PointedAt));
      if (!isOwn && sign.Root->Mode() == engine::CanvasMode::World && sign.Pixels.Overlaps(picture)) return true;
    }
  }
  return false;
}

// The world hands that show, and for each the pad or sign that it points at.
std::vector<std::pair<const engine::SceneObject*, const engine::SceneObject*>> Hands(ecs::World& world) {
  std::vector<std::pair<const engine::SceneObject*, const engine::SceneObject*>> hands;
  for (auto [entity, hand] : ecs::Filter<tutorial::TutorialHand>(world)) {
    const auto* inWorld = dynamic_cast<const tutorial::TutorialHandComponent*>(hand.Hand);
    if (inWorld == nullptr || !inWorld->Owner().IsActive()) continue;
    hands.emplace_back(&inWorld->Owner(), tutorial::PointedAtBy(inWorld->Owner()));
  }
  return hands;
}

// The buildings of the site that he stands at, while the view follows him, and of those that the arrow leads to.
std::set<const engine::SceneObject*> SiteBuildings(ecs::World& world, const engine::SceneObject* standing,
                                                   const std::vector<const engine::SceneObject*>& targets,
                                                   const engine::SceneObject& level) {
  std::set<const engine::SceneObject*> buildings;
  if (standing != nullptr) buildings.insert(game::BuildingOfSiteAt(world, standing->Position(), level));
  for (const engine::SceneObject* target : targets) {
    buildings.insert(game::BuildingOfSiteAt(world, target->Position(), level));
  }
  buildings.erase(nullptr);
  return buildings;
}

// The controls of one screen that an announcement, a toast or the banner of another lies over.
std::set<std::string> ControlsUnderNotices(const View& view) {
  std::set<std::string> names;
  for (const Area& control : view.Controls) {
    for (const Area& notice : view.Covers) {
      if (notice.Root == control.Root || notice.Order < control.Order) continue;
      if (!notice.Pixels.Overlaps(control.Pixels)) continue;
      const engine::SceneObject* receiver = engine::FindTapReceiver(const_cast<engine::SceneObject*>(control.Object));
      names.insert(NameOf(receiver != nullptr ? *receiver : *control.Object, nullptr));
    }
  }
  return names;
}

}  // namespace

void ReportCovered(Json& state) {
  ecs::World* world = FindWorld();
  const ecs::Entity player = FindPlayer();
  if (world == nullptr || player.IsNull()) return;
  const engine::SceneObject* level = frame::ObjectOf(player).Parent();
  state["covered"] = Json::array();
  if (!ecs::Filter<shell::RoundFailedState>(*world).IsEmpty()) return;
  std::set<std::string> covered;

  // A win screen shows the building with nothing of the round left standing in the world round it. The building is
  // judged once the view has turned from the player to show it off, and has come within a metre of its rest.
  const engine::Ref<engine::VirtualCamera> live = engine::CameraBrain::LiveCamera();
  engine::Camera* camera = engine::Camera::Main();
  if (!ecs::Filter<shell::RoundCompletedState>(*world).IsEmpty()) {
    const View view = Look();
    for (const Area& sign : view.World) {
      if (sign.Root->Mode() == engine::CanvasMode::World && sign.Pixels.Overlaps(WholeScreen())) {
        covered.insert(NameOf(sign.Root->Owner(), level));
      }
    }
    if (live && live->follow && camera != nullptr && !live->follow->IsWithin(frame::ObjectOf(player))) {
      const engine::CameraView rest = live->RestingView(camera->Owner().Rotation());
      if (glm::distance(camera->Owner().Position(), rest.Position) <= kSettled) {
        const SeenFromRest atRest(*camera, rest);
        const View fromRest = Look();
        for (auto [entity, site] : ecs::Filter<game::BuildingSite>(*world)) {
          if (!site.BuildingComponent) continue;
          const Subject building{&site.BuildingComponent->Owner(), PiecesOf(site.BuildingComponent->Owner())};
          if (IsHidden(building, fromRest)) covered.insert(NameOf(*building.Object, level));
        }
      }
    }
    state["covered"] = covered;
    return;
  }

  // A notice lies over the controls of the play screen wherever the view stands, unless a screen is open over them.
  if (const View now = Look(); !now.IsBehindScreen) covered = ControlsUnderNotices(now);
  std::vector<const engine::SceneObject*> targets;
  for (auto [entity, arrow] : ecs::Filter<tutorial::TutorialArrow>(*world)) {
    if (arrow.Arrow && arrow.Arrow->Target()) targets.push_back(arrow.Arrow->Target().Get());
  }
  state["covered"] = covered;
  // While the view glides back from a flight, what it is bringing in is not yet in sight. Nearer than that, as when
  // it follows the player as he walks, turns to a new framing or rests on what a flight shows, it is judged from where
  // it comes to rest, round what it follows.
  if (!live || !live->follow || camera == nullptr) return;
  const engine::CameraView rest = live->RestingView(camera->Owner().Rotation());
  if (glm::distance(camera->Owner().Position(), rest.Position) > kSettled) return;
  const SeenFromRest atRest(*camera, rest);
  const bool isFollowed = live->follow->IsWithin(frame::ObjectOf(player));
  const engine::Vec3 around = isFollowed ? frame::PositionOf(player) : live->follow->Position();

  const View view = Look();
  if (view.IsBehindScreen) return;
  std::vector<Subject> subjects;
  const auto add = [&](const engine::SceneObject& object, bool isStackable = true,
                       const engine::SceneObject* pointedAt = nullptr) {
    if (const std::optional<engine::Rect> marking = Marking(object, view)) {
      subjects.push_back({&object, {*marking}, isStackable, pointedAt});
    }
  };
  for (const engine::SceneObject* target : targets) add(*target);
  for (const auto& [hand, pointedAt] : Hands(*world)) {
    add(*hand, false, pointedAt);
    if (pointedAt != nullptr) add(*pointedAt);
  }
  for (const engine::SceneObject* building :
       SiteBuildings(*world, isFollowed ? &frame::ObjectOf(player) : nullptr, targets, *level)) {
    subjects.push_back({building, PiecesOf(*building)});
  }
  for (auto [entity, zone] : ecs::Filter<mechanic::InteractiveZone>(*world)) {
    const engine::SceneObject& object = frame::ObjectOf(entity);
    const bool isNear = glm::distance(object.Position(), around) <= kNearby;
    const auto* inside = entity.Find<mechanic::CurrentlyInteractingList>();
    if (!isNear && (!isFollowed || inside == nullptr || !inside->Contains(player))) continue;
    for (const auto& marking : game::ZoneMarkings(object, *level)) {
      if (marking && marking->IsActive()) add(*marking);
    }
  }
  // What the customers round him still want, which he must read to know what to bring.
  for (auto [entity, order] : ecs::Filter<mechanic::OrderResourceCounter>(*world)) {
    const engine::Ref<engine::SceneObject>& bubble = order.Counter->counterPanel;
    if (!bubble || !bubble->IsActive()) continue;
    const engine::Vec3 apart = bubble->Position() - around;
    if (glm::length(engine::Vec2(apart.x, apart.z)) <= kNearby) add(*bubble);
  }

  for (const Subject& subject : subjects) {
    if (IsHidden(subject, view)) covered.insert(NameOf(*subject.Object, level));
  }
  state["covered"] = covered;
}

}  // namespace playtest
