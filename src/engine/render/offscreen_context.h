// A graphics context with no window and no display, for screenshots, tools and tests.
#pragma once

namespace engine {

// Current on the creating thread for as long as it lives. It has no screen: draw with `Renderer::Capture` or
// `Renderer::DrawOffscreen`.
class OffscreenContext {
 public:
  // Throws if the system has no OpenGL ES 3.
  OffscreenContext();
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

 private:
  void* _display = nullptr;
  void* _context = nullptr;
};

}  // namespace engine
