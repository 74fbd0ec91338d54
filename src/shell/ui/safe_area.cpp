/*
 * Sets a panel's anchors from the safe area that the engine reports. Init finds the rectangle and
 * calls Refresh, which passes the area to ApplySafeArea only if it or the screen size differs from
 * what was last applied.
 */
#include "shell/ui/safe_area.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"

namespace shell {

void SafeArea::Describe(engine::Fields& fields) {
  fields("ConformX", ConformX);
  fields("ConformY", ConformY);
  fields("Logging", Logging);
}

void SafeArea::Init(ecs::World& /*world*/, ecs::Entity /*screen*/) {
  _panel = Owner().GetComponent<engine::RectTransform>();
  if (!_panel) {
    engine::LogError("Cannot apply the safe area: {} has no rectangle", Owner().Name());
    Owner().Destroy();
    // Nothing may go on to Refresh from here, as ApplySafeArea uses _panel unchecked.
    return;
  }
  Refresh();
}

void SafeArea::Refresh() {
  const engine::Rect area = GetSafeArea();
  if (area == _lastSafeArea && engine::Screen().Size() == _lastScreenSize) return;
  _lastScreenSize = engine::Screen().Size();
  ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(engine::Rect area) {
  // Kept as reported, before an axis is widened below, because Refresh compares it with a new
  // report.
  _lastSafeArea = area;
  const engine::Vec2 screen(engine::Screen().Size());
  if (!ConformX) area = {{0, area.Min.y}, {screen.x, area.Max.y}};
  if (!ConformY) area = {{area.Min.x, 0}, {area.Max.x, screen.y}};
  // On a screen 2000 high, an area from y 100 to 1900 gives anchors from 0.05 to 0.95.
  _panel->SetAnchors(area.Min / screen, area.Max / screen);

  if (!Logging) return;
  engine::LogInfo("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                  Owner().Name(), area.Min.x, area.Min.y, area.Size().x, area.Size().y, screen.x, screen.y);
}

}  // namespace shell
