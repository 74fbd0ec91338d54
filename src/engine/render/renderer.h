// Draws the live scenes through the main camera, with the interface on top.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/draw_stats.h"
#include "engine/render/overlay.h"
#include "engine/render/picture.h"

namespace engine {

// Needs a current OpenGL ES 3 context for all its life, and serves one run of the engine. Sizes are in pixels, and the
// overlay may be null.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Draws to the window, which needs 8 bits a colour and neither depth nor samples of its own.
  void Draw(Int2 size, OverlaySource* overlay);

  // Draws to memory and waits until that is done, so that it can be timed.
  void DrawOffscreen(Int2 size, OverlaySource* overlay);

  // The same, and reads the picture back.
  Picture Capture(Int2 size, OverlaySource* overlay);

  // Of the last frame.
  const DrawStats& Stats() const { return _stats; }

 private:
  class Pipeline;

  std::unique_ptr<Pipeline> _pipeline;
  DrawStats _stats;
};

}  // namespace engine
