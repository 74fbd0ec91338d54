// The interface as a whole: what is shown in which order, what lies under a screen point, and the triangles to draw.
// In a frame without drawing or pointer events it only checks that the screen still has its size.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/overlay.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

class Font;

// A graphic that is active and enabled, on enabled canvases, and not faded out by a group.
struct ShownGraphic {
  Graphic* View = nullptr;
  Rect Area;  // in its object's space
  float GroupAlpha = 1;
  CanvasMode Mode = CanvasMode::Screen;
  int SortOrder = 0;
  float Depth = 0;  // of a world canvas, along the camera's view
  bool TakesTaps = true;
  bool HidesWorldSigns = false;  // below a `WorldSignsHider`
  bool HidesNoSign = false;      // below a `SignsPassUnder`
  bool IsLeftOut = false;        // of a sign near a panel: neither drawn nor tapped, though where it would stand
};

// A panel, hint or control on the screen.
struct ScreenPanel {
  Rect Pixels;
  float Opacity = 1;
};

// What the screen's canvases hide of the world beneath them.
struct ScreenCover {
  bool HasBackdrop = false;         // a graphic as large as a screen's backdrop dims or hides the world
  bool HidesSigns = false;          // a screen below a `WorldSignsHider` shows
  std::vector<ScreenPanel> Panels;  // all that show more than faintly, and those of groups that fade in or out
};

class Interface final : public OverlaySource {
 public:
  Interface();
  ~Interface() override;

  // From back to front. A sign in the world, the branch of a `World` canvas, is missing while a screen below a
  // `WorldSignsHider` shows, and is left out whole while it comes near a panel on the screen, so that it never peeps
  // out beside one and reads as part of it; but not a sign with a button, which must stay within the player's reach.
  std::vector<ShownGraphic> Shown();

  ScreenCover Cover();

  // The frontmost graphic that takes taps at that point.
  Graphic* Raycast(Vec2 screenPoint);

  void BuildOverlay(OverlayFrame& frame, Int2 screenSize) override;

  Font& Typeface();

  // For canvases and graphics.
  void AddCanvas(Canvas& canvas);
  void AddTapTarget(Graphic& graphic);
  void RemoveTapTarget(Graphic& graphic);

 private:
  void FollowScreen();
  std::vector<ShownGraphic> Collect(const std::vector<Ref<Canvas>>& roots);
  void DispatchPointer();

  std::vector<Ref<Canvas>> _canvases;  // in the order of their creation
  std::vector<Ref<Graphic>> _tapTargets;
  PointerDispatcher _pointer;
  std::unique_ptr<Font> _font;
  Int2 _screenSize;
  Subscription _following;
  Subscription _dispatching;
};

Interface& Ui();

// Between the screen and the space of an object on a canvas. Nothing if the object is on none, or is on a world canvas
// and there is no main camera or the point is behind it.
std::optional<Vec2> LocalToScreen(const SceneObject& object, Vec2 local);
std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint);

}  // namespace engine
