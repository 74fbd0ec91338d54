/*
 * Answers from the list of shown graphics, walked in its order, so results run from back to front.
 * Text queries start at FindVisibleTexts, then read each string or check its layout. Tap queries
 * go through AimAtAll, which turns each graphic into an object by the caller's `pick`, and Aim,
 * which casts a ray at the middle of that object.
 */
#include "engine/ui/queries.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/find.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

Rect WholeScreen() { return {Vec2(0), Vec2(Screen().Size())}; }

struct VisibleText {
  Text* View = nullptr;
  CanvasMode Mode = CanvasMode::Screen;
  Rect Area;
};

std::vector<VisibleText> FindVisibleTexts() {
  std::vector<VisibleText> texts;
  for (const ShownGraphic& shown : Ui().Shown()) {
    auto* text = dynamic_cast<Text*>(shown.View);
    if (shown.IsLeftOut || text == nullptr || text->Alpha() <= 0 || text->GetText().empty()) continue;
    if (OnScreen(text->Owner(), shown.Area)) texts.push_back({text, shown.Mode, shown.Area});
  }
  return texts;
}

// Nothing if the middle is off the screen, even when an edge is still in view.
std::optional<TapTarget> Aim(SceneObject& target) {
  const std::optional<Vec2> point = LocalToScreen(target, RectTransform::Of(target).Center());
  if (!point || !WholeScreen().Contains(*point)) return std::nullopt;
  const Graphic* graphic = Ui().Raycast(*point);
  if (graphic == nullptr) return TapTarget{.Target = &target, .Point = *point};

  SceneObject& hit = graphic->Owner();
  // A hit inside the target, such as a button's label, does not cover it. An icon and a label side
  // by side on one button share its receiver. The null test keeps two objects without a receiver
  // from passing as such a pair.
  const bool isItsOwn = hit.IsWithin(target) || target.IsWithin(hit) ||
                        (FindTapReceiver(&hit) != nullptr && FindTapReceiver(&hit) == FindTapReceiver(&target));
  return TapTarget{&target, *point, FindTapReceiver(&hit), isItsOwn ? nullptr : &hit};
}

// Whole names are compared from the end: for "Store/Close" the object must be Close and its parent
// Store. Running out of parents is a mismatch.
bool PathEndsWith(const SceneObject* object, std::string_view path) {
  if (object == nullptr) return false;
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return object->Name() == path;
  return object->Name() == path.substr(slash + 1) && PathEndsWith(object->Parent(), path.substr(0, slash));
}

// What `pick` makes of each shown graphic's object, once each, from back to front.
template <class Pick>
std::vector<TapTarget> AimAtAll(Pick pick) {
  std::vector<const SceneObject*> seen;
  std::vector<TapTarget> targets;
  for (const ShownGraphic& shown : Ui().Shown()) {
    if (shown.IsLeftOut) continue;
    SceneObject* object = pick(&shown.View->Owner());
    if (object == nullptr || Contains(seen, object)) continue;
    // Noted before aiming, so an object whose middle is off the screen is not tried again for its
    // other graphics.
    seen.push_back(object);
    if (const std::optional<TapTarget> target = Aim(*object)) targets.push_back(*target);
  }
  return targets;
}

std::string_view FaultOf(const VisibleText& text) {
  const TextLayout& layout = text.View->CurrentLayout();
  if (layout.Overflows) return "does not fit its rectangle";
  if (std::any_of(layout.Glyphs.begin(), layout.Glyphs.end(), [](const PlacedGlyph& glyph) { return glyph.Id == 0; })) {
    return "has a character that the typeface lacks";
  }
  if (text.Mode != CanvasMode::Screen) return {};
  // Layout bounds count from the box's corner, so Area.Min moves them into the object's space.
  const std::optional<Rect> ink =
      OnScreen(text.View->Owner(), {text.Area.Min + layout.Min, text.Area.Min + layout.Max});
  const Rect screen = WholeScreen().Grown(1);
  return ink && screen.Contains(ink->Min) && screen.Contains(ink->Max) ? "" : "leaves the screen";
}

}  // namespace

// All four corners are needed, since a turned rectangle's extremes may lie at any of them. The
// result is the upright box around them, not clipped to the screen.
std::optional<Rect> OnScreen(const SceneObject& object, const Rect& local) {
  Bounds bounds;
  for (const Vec2 corner : {local.Min, Vec2(local.Min.x, local.Max.y), local.Max, Vec2(local.Max.x, local.Min.y)}) {
    const std::optional<Vec2> point = LocalToScreen(object, corner);
    if (!point) return std::nullopt;
    bounds.Encapsulate(Vec3(*point, 0));
  }
  if (!bounds.Intersects({Vec3(0, 0, -1), Vec3(Screen().Size(), 1)})) return std::nullopt;
  return Rect{Vec2(bounds.Min), Vec2(bounds.Max)};
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const VisibleText& text : FindVisibleTexts()) texts.push_back(text.View->GetText());
  return texts;
}

std::optional<TapTarget> FindVisible(std::string_view name) {
  const std::vector<TapTarget> targets = AimAtAll([name](SceneObject* object) {
    while (object != nullptr && !PathEndsWith(object, name)) object = object->Parent();
    return object;
  });
  if (targets.empty()) return std::nullopt;
  // Searched from the end of the list, which is the front of the screen. If all are covered, the
  // frontmost is returned with its Cover set.
  const auto uncovered =
      std::find_if(targets.rbegin(), targets.rend(), [](const TapTarget& target) { return target.Cover == nullptr; });
  return uncovered != targets.rend() ? *uncovered : targets.back();
}

std::vector<TapTarget> ClickableObjects() {
  std::vector<TapTarget> targets = AimAtAll(FindTapReceiver);
  // Drops objects whose middle is covered by something with another receiver or none.
  std::erase_if(targets, [](const TapTarget& target) { return target.Receiver != target.Target; });
  return targets;
}

std::vector<std::string> FindTextFaults() {
  std::vector<std::string> faults;
  for (const VisibleText& text : FindVisibleTexts()) {
    const std::string_view fault = FaultOf(text);
    if (fault.empty()) continue;
    faults.push_back(fmt::format("{}: \"{}\" {}", text.View->Owner().Path(), text.View->GetText(), fault));
  }
  return faults;
}

}  // namespace engine
