#include "engine/ui/interface.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <tuple>

#include "engine/core/application.h"
#include "engine/core/find.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/brush.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr float kBackdropShare = 0.4F;  // of the screen: a graphic this large is a backdrop, not a panel
constexpr float kSeeThrough = 0.5F;     // an alpha below which the world shows through a graphic
constexpr float kFaint = 0.05F;         // and below which a graphic shows nothing
constexpr float kSignClearance = 12;    // design pixels that a sign keeps from a panel

// `state` is what the object's ancestors hand down. A group faded out wholly is left out unless `withFaded`.
void CollectBranch(const SceneObject& object, ShownGraphic state, std::vector<ShownGraphic>& shown,
                   bool withFaded = false) {
  if (!object.IsActive()) return;
  state.View = nullptr;
  for (const auto& component : object.Components()) {
    const Component& candidate = *component;
    const std::type_info& type = typeid(candidate);
    if (type == typeid(RectTransform)) {
      state.Area = static_cast<const RectTransform&>(*component).LocalRect();
    } else if (type == typeid(Canvas)) {
      if (!component->IsEnabled()) return;
      state.SortOrder = static_cast<const Canvas&>(*component).SortOrder().value_or(state.SortOrder);
    } else if (type == typeid(PointerRaycaster)) {
      state.TakesTaps = state.TakesTaps && component->IsEnabled();
    } else if (type == typeid(CanvasGroup)) {
      if (component->IsEnabled()) state.GroupAlpha *= Clamp01(static_cast<const CanvasGroup&>(*component).Alpha());
    } else if (type == typeid(WorldSignsHider)) {
      state.HidesWorldSigns = state.HidesWorldSigns || component->IsEnabled();
    } else if (type == typeid(SignsPassUnder)) {
      state.HidesNoSign = state.HidesNoSign || component->IsEnabled();
    }
  }
  if (state.GroupAlpha <= 0 && !withFaded) return;

  for (const auto& component : object.Components()) {
    state.View = component->IsEnabled() ? dynamic_cast<Graphic*>(component.get()) : nullptr;
    if (state.View != nullptr) shown.push_back(state);
  }
  for (const auto& child : object.Children()) CollectBranch(*child, state, shown, withFaded);
}

std::array<Vec2, 4> CornersOf(const Rect& area) {
  return {area.Min, Vec2(area.Min.x, area.Max.y), area.Max, Vec2(area.Max.x, area.Min.y)};
}

// The pixels that the graphic takes up, if all of it is in front of the camera.
std::optional<Rect> PixelsOf(const ShownGraphic& shown) {
  std::optional<Rect> pixels;
  for (const Vec2 corner : CornersOf(shown.Area)) {
    const std::optional<Vec2> point = LocalToScreen(shown.View->Owner(), corner);
    if (!point) return std::nullopt;
    pixels = pixels ? pixels->Union({*point, *point}) : Rect{*point, *point};
  }
  return pixels;
}

// The same for a graphic on a screen canvas, whose world is the screen's pixels.
Rect ScreenPixelsOf(const ShownGraphic& shown) {
  std::optional<Rect> pixels;
  for (const Vec2 corner : CornersOf(shown.Area)) {
    const Vec2 point(shown.View->Owner().TransformPoint(Vec3(corner, 0)));
    pixels = pixels ? pixels->Union({point, point}) : Rect{point, point};
  }
  return *pixels;
}

ScreenCover CoverOf(const std::vector<Ref<Canvas>>& canvases) {
  std::vector<ShownGraphic> shown;
  for (const Ref<Canvas> canvas : canvases) {
    if (!canvas || !canvas->IsLive() || !canvas->IsRoot() || canvas->Mode() != CanvasMode::Screen) continue;
    CollectBranch(canvas->Owner(), ShownGraphic{}, shown, true);
  }
  ScreenCover cover;
  const Vec2 screen(Screen().Size());
  for (const ShownGraphic& graphic : shown) {
    if (graphic.GroupAlpha > 0) cover.HidesSigns = cover.HidesSigns || graphic.HidesWorldSigns;
    // A group that fades in covers its place from its first frame, while it shows nothing yet, so that what is to stay
    // clear of it is not under it when it shows; one that fades out covers it until it is gone.
    const float own = graphic.View->Alpha() * graphic.View->Tint().A;
    if (graphic.HidesNoSign || own < kFaint) continue;
    const Rect pixels = ScreenPixelsOf(graphic);
    const Vec2 size = pixels.Size();
    if (size.x * size.y >= kBackdropShare * screen.x * screen.y) {
      cover.HasBackdrop = true;
    } else {
      cover.Panels.push_back({pixels, graphic.GroupAlpha * own});
    }
  }
  return cover;
}

// Whether a sign in the world comes within the clearance of a panel that it would not show through.
bool IsNearAPanel(const std::vector<ShownGraphic>& sign, const ScreenCover& cover) {
  std::optional<Rect> bounds;
  for (const ShownGraphic& shown : sign) {
    const std::optional<Rect> pixels = PixelsOf(shown);
    if (!pixels) return false;
    bounds = bounds ? bounds->Union(*pixels) : *pixels;
  }
  if (!bounds) return false;
  const Rect near = bounds->Grown(kSignClearance * Canvas::ScreenScaleFactor());
  return std::any_of(cover.Panels.begin(), cover.Panels.end(), [&near](const ScreenPanel& panel) {
    return panel.Opacity >= kSeeThrough && panel.Pixels.Overlaps(near);
  });
}

bool IsBehind(const ShownGraphic& a, const ShownGraphic& b) {
  const auto key = [](const ShownGraphic& graphic) {
    return std::tuple(graphic.Mode == CanvasMode::Screen, graphic.Mode == CanvasMode::World, graphic.SortOrder,
                      -graphic.Depth);
  };
  return key(a) < key(b);
}

OverlayLayer& LayerOf(OverlayFrame& frame, CanvasMode mode) {
  if (mode == CanvasMode::Screen) return frame.Screen;
  return mode == CanvasMode::World ? frame.WorldOnTop : frame.WorldOccluded;
}

// Where the line crosses the object's plane: x and y in its space, z as the distance along the line.
std::optional<Vec3> Crossing(const SceneObject& object, const Ray& line) {
  const Mat4& toWorld = object.WorldMatrix();
  const glm::mat3 axes{Vec3(toWorld[0]), Vec3(toWorld[1]), -line.Direction};
  if (std::abs(glm::determinant(axes)) < std::numeric_limits<float>::min()) return std::nullopt;
  return glm::inverse(axes) * (line.Origin - object.Position());
}

}  // namespace

Interface::Interface()
    : _screenSize(Screen().Size()),
      _following(Phases().Input.Subscribe([this] { FollowScreen(); })),
      _dispatching(Phases().Pointer.Subscribe([this] { DispatchPointer(); })) {}

Interface::~Interface() = default;

std::vector<ShownGraphic> Interface::Shown() {
  FollowScreen();
  return Collect(_canvases);
}

std::vector<ShownGraphic> Interface::Collect(const std::vector<Ref<Canvas>>& roots) {
  const Camera* camera = Camera::Main();
  std::optional<ScreenCover> cover;  // found once a sign needs it
  std::vector<ShownGraphic> shown;
  std::vector<ShownGraphic> sign;
  for (const Ref<Canvas> canvas : _canvases) {
    if (!canvas || !canvas->IsLive() || !canvas->IsRoot() || !Contains(roots, canvas)) continue;
    ShownGraphic state{.Mode = canvas->Mode()};
    if (state.Mode != CanvasMode::Screen) {
      if (camera == nullptr) continue;
      state.Depth = glm::dot(canvas->Owner().Position() - camera->Owner().Position(), camera->Owner().Forward());
    }
    if (state.Mode != CanvasMode::World) {
      CollectBranch(canvas->Owner(), state, shown);
      continue;
    }
    sign.clear();
    CollectBranch(canvas->Owner(), state, sign);
    if (sign.empty()) continue;
    if (!cover) cover = CoverOf(_canvases);
    if (cover->HidesSigns) continue;
    // A sign with a button on it is a control in the world, which the player must always be able to see and tap.
    const bool isControl = std::any_of(sign.begin(), sign.end(), [this](const ShownGraphic& graphic) {
      return graphic.TakesTaps && Contains(_tapTargets, Ref(*graphic.View));
    });
    if (!isControl && IsNearAPanel(sign, *cover)) {
      for (ShownGraphic& graphic : sign) graphic.IsLeftOut = true;
    }
    shown.insert(shown.end(), sign.begin(), sign.end());
  }
  std::stable_sort(shown.begin(), shown.end(), IsBehind);
  return shown;
}

ScreenCover Interface::Cover() {
  FollowScreen();
  return CoverOf(_canvases);
}

// The pointer mostly moves over nothing, which the few tap targets tell without walking any canvas.
Graphic* Interface::Raycast(Vec2 screenPoint) {
  FollowScreen();
  std::vector<Ref<Graphic>> under;
  std::vector<Ref<Canvas>> roots;
  for (const Ref<Graphic> target : _tapTargets) {
    const SceneObject& object = target->Owner();
    const std::optional<Vec2> local = ScreenToLocal(object, screenPoint);
    if (!local || !RectTransform::Of(object).Contains(*local)) continue;
    under.push_back(target);
    roots.emplace_back(Canvas::RootOf(object));
  }
  if (under.empty()) return nullptr;

  const std::vector<ShownGraphic> shown = Collect(roots);
  const auto front = std::find_if(shown.rbegin(), shown.rend(), [&under](const ShownGraphic& graphic) {
    return graphic.TakesTaps && !graphic.IsLeftOut && Contains(under, Ref(graphic.View));
  });
  return front != shown.rend() ? front->View : nullptr;
}

void Interface::BuildOverlay(OverlayFrame& frame, Int2 screenSize) {
  const Mat4 toPicture = ComposeMatrix(kZero, kIdentity, Vec3(Vec2(screenSize) / Vec2(Screen().Size()), 0));
  for (const ShownGraphic& shown : Shown()) {
    if (shown.IsLeftOut) continue;
    Graphic& graphic = *shown.View;
    const Mat4& toWorld = graphic.Owner().WorldMatrix();
    Brush brush(frame, LayerOf(frame, shown.Mode), shown.Mode == CanvasMode::Screen ? toPicture * toWorld : toWorld,
                graphic.Tint() * Color{}.WithAlpha(shown.GroupAlpha), graphic.IsGreyed());
    Guarded(graphic, [&] { graphic.Paint(brush, shown.Area); });
  }
  if (_font) frame.Glyphs = &_font->Atlas();
}

Font& Interface::Typeface() {
  if (!_font) _font = std::make_unique<Font>();
  return *_font;
}

void Interface::AddCanvas(Canvas& canvas) {
  std::erase_if(_canvases, [](Ref<Canvas> old) { return !old; });
  _canvases.emplace_back(canvas);
}

void Interface::AddTapTarget(Graphic& graphic) { _tapTargets.emplace_back(graphic); }

void Interface::RemoveTapTarget(Graphic& graphic) { std::erase(_tapTargets, Ref(graphic)); }

void Interface::FollowScreen() {
  if (_screenSize == Screen().Size()) return;
  _screenSize = Screen().Size();
  for (const Ref<Canvas> canvas : _canvases) {
    if (canvas && canvas->IsRoot()) RectTransform::Refresh(canvas->Owner());
  }
}

void Interface::DispatchPointer() {
  for (const PointerInput& input : Input().PointerInputs()) _pointer.Dispatch(input);
}

Interface& Ui() { return Global<Interface>(); }

std::optional<Vec2> LocalToScreen(const SceneObject& object, Vec2 local) {
  const Canvas* canvas = Canvas::RootOf(object);
  if (canvas == nullptr) return std::nullopt;
  const Vec3 world = object.TransformPoint(Vec3(local, 0));
  if (canvas->Mode() == CanvasMode::Screen) return Vec2(world);

  const Camera* camera = Camera::Main();
  if (camera == nullptr) return std::nullopt;
  const Vec3 screen = camera->WorldToScreenPoint(world);
  return screen.z > 0 ? std::optional(Vec2(screen)) : std::nullopt;
}

std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
  const Canvas* canvas = Canvas::RootOf(object);
  if (canvas == nullptr) return std::nullopt;
  const bool isOnScreen = canvas->Mode() == CanvasMode::Screen;
  const Camera* camera = Camera::Main();
  if (!isOnScreen && camera == nullptr) return std::nullopt;

  const std::optional<Vec3> crossing =
      Crossing(object, isOnScreen ? Ray{Vec3(screenPoint, 0), kForward} : camera->ScreenPointToRay(screenPoint));
  if (!crossing || (!isOnScreen && crossing->z <= 0)) return std::nullopt;
  return Vec2(*crossing);
}

}  // namespace engine
