/*
 * Makes an OpenGL ES 3 context through Mesa's surfaceless platform and holds it current until
 * destruction; with no surface bound, drawing needs a framebuffer object.
 */
#include "engine/render/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace engine {

OffscreenContext::OffscreenContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
  constexpr std::array<EGLint, 3> kAttributes = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  if (_display != nullptr && eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes.data());
  }
  if (_context != nullptr && eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) return;

  // Read before the clean-up, since each EGL call replaces the stored error. The clean-up is done
  // by hand because a throwing constructor never reaches the destructor.
  const EGLint error = eglGetError();
  if (_context != nullptr) eglDestroyContext(_display, _context);
  throw std::runtime_error(fmt::format("can't create an offscreen OpenGL ES 3 context (EGL error {:#x})", error));
}

// The display is shared by the whole process, so it stays initialised.
OffscreenContext::~OffscreenContext() {
  // Released first, as EGL puts off destroying a context that is still current.
  eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(_display, _context);
}

}  // namespace engine
