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
#include "engine/ui/interface.h"
#include "engine/ui/queries.h"
#include "mechanic/resources/counters.h"
#include "mechanic/zones/zone.h"
#include "shell/states/game_state.h"
#include "tools/playtest/player.h"
#include "tools/playtest/world_report.h"
#include "tutorial/arrow.h"
#include "tutorial/framing.h"

namespace playtest {
namespace {

constexpr float kNearby = 6;            // metres from the player
constexpr float kSettled = 1;           // metres from where the view comes to rest
constexpr float kTargetSize = 88;       // design pixels round a target that has no marking of its own
constexpr float kBackdropShare = 0.4F;  // of the screen: a graphic this large is a screen's backdrop, not a control
constexpr float kFaint = 0.05F;         // an alpha below which a graphic hides nothing

struct Area {
  const engine::SceneObject* Object = nullptr;
  engine::Rect Pixels;
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
  return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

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
  std::vector<Area> World;
  std::vector<Area> Covers;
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
  for (const engine::ShownGraphic& shown : engine::Ui().Shown()) {
    const engine::SceneObject& object = shown.View->Owner();
    const float alpha = shown.GroupAlpha * shown.View->Alpha() * shown.View->Tint().A;
    if (alpha < kFaint) continue;
    const std::optional<engine::Rect> pixels = engine::OnScreen(object, shown.Area);
    if (!pixels) continue;
    if (shown.Mode != engine::CanvasMode::Screen) {
      view.World.push_back({&object, *pixels});
      continue;
    }
    const engine::Vec2 size = pixels->Size();
    if (size.x * size.y >= kBackdropShare * screen.x * screen.y) {
      view.IsBehindScreen = true;
    } else if (!IsJoystick(object)) {
      view.Covers.push_back({&object, *pixels});
    }
  }
  return view;
}

// From the level's top, as the content names it.
std::string NameOf(const engine::SceneObject& object, const engine::SceneObject& level) {
  std::string name = object.Name();
  for (const engine::SceneObject* at = object.Parent(); at != nullptr && at != &level; at = at->Parent()) {
    name = at->Name() + "/" + name;
  }
  return name;
}

// The object's marking on the screen: the world graphics beneath it, or a touch target's square round its middle.
std::optional<engine::Rect> Marking(const engine::SceneObject& object, const View& view) {
  std::optional<engine::Rect> marking;
  for (const Area& area : view.World) {
    if (area.Object->IsWithin(object)) marking = marking ? Union(*marking, area.Pixels) : area.Pixels;
  }
  const engine::Camera* camera = engine::Camera::Main();
  if (marking || object.GetComponent<engine::RectTransform>() != nullptr || camera == nullptr) return marking;
  const engine::Vec3 middle = camera->WorldToScreenPoint(object.Position());
  if (middle.z <= 0) return std::nullopt;
  const float half = kTargetSize * engine::Canvas::ScreenScaleFactor() / 2;
  return engine::Rect{engine::Vec2(middle) - half, engine::Vec2(middle) + half};
}

// Something whose middle is out of view is not yet in sight, and counts only once the camera has brought it in.
bool IsHidden(const engine::Rect& marking, const View& view) {
  const engine::Rect screen{engine::Vec2(-1), engine::Vec2(engine::Screen().Size()) + 1.0F};
  if (!screen.Contains(marking.Center())) return false;
  if (!screen.Contains(marking.Min) || !screen.Contains(marking.Max)) return true;
  return std::ranges::any_of(view.Covers, [&](const Area& cover) { return Overlap(cover.Pixels, marking); });
}

}  // namespace

void ReportCovered(Json& state) {
  ecs::World* world = FindWorld();
  const ecs::Entity player = FindPlayer();
  if (world == nullptr || player.IsNull()) return;
  const engine::SceneObject* level = frame::ObjectOf(player).Parent();
  const engine::Vec3 position = frame::PositionOf(player);
  state["covered"] = Json::array();
  const bool isOver = !ecs::Filter<shell::RoundCompletedState>(*world).IsEmpty() ||
                      !ecs::Filter<shell::RoundFailedState>(*world).IsEmpty();
  if (isOver) return;

  std::vector<const engine::SceneObject*> subjects;
  for (auto [entity, arrow] : ecs::Filter<tutorial::TutorialArrow>(*world)) {
    if (arrow.Arrow && arrow.Arrow->Target()) subjects.push_back(arrow.Arrow->Target().Get());
  }
  // While the view shows something else, as in a flight to the next goal, what lies round the player is out of it.
  const engine::Ref<engine::VirtualCamera> live = engine::CameraBrain::LiveCamera();
  const bool isFollowed = live && live->follow && live->follow->IsWithin(frame::ObjectOf(player));
  // While the view glides back from a flight, what it is bringing in is not yet in sight. Nearer than that, as when
  // it follows the player as he walks or turns to a new framing, it is judged from where it comes to rest.
  engine::Camera* camera = engine::Camera::Main();
  std::optional<SeenFromRest> atRest;
  if (live && live->follow && camera != nullptr) {
    const engine::CameraView rest = live->RestingView(camera->Owner().Rotation());
    if (glm::distance(camera->Owner().Position(), rest.Position) > kSettled) return;
    atRest.emplace(*camera, rest);
  }
  const View view = Look();
  if (view.IsBehindScreen) return;
  for (auto [entity, zone] : ecs::Filter<mechanic::InteractiveZone>(*world)) {
    if (!isFollowed) break;
    const engine::SceneObject& object = frame::ObjectOf(entity);
    const bool isNear = glm::distance(object.Position(), position) <= kNearby;
    const auto* inside = entity.Find<mechanic::CurrentlyInteractingList>();
    if (!isNear && (inside == nullptr || !inside->Contains(player))) continue;
    for (const auto& marking : tutorial::ZoneMarkings(object, *level)) {
      if (marking && marking->IsActive()) subjects.push_back(marking.Get());
    }
  }

  // What the customers round him still want, which he must read to know what to bring.
  for (auto [entity, order] : ecs::Filter<mechanic::OrderResourceCounter>(*world)) {
    if (!isFollowed) break;
    const engine::Ref<engine::SceneObject>& bubble = order.Counter->counterPanel;
    if (!bubble || !bubble->IsActive()) continue;
    const engine::Vec3 apart = bubble->Position() - position;
    if (glm::length(engine::Vec2(apart.x, apart.z)) <= kNearby) subjects.push_back(bubble.Get());
  }

  std::set<std::string> covered;
  for (const engine::SceneObject* subject : subjects) {
    const std::optional<engine::Rect> marking = Marking(*subject, view);
    if (marking && IsHidden(*marking, view)) covered.insert(NameOf(*subject, *level));
  }
  state["covered"] = covered;
}

}  // namespace playtest
