#include "engine/device/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/device/haptics.h"
#include "engine/device/input_translator.h"
#include "engine/input/input.h"

namespace engine {
namespace {

constexpr int kShortestSide = 200;      // of a window that the player resizes
constexpr float kShareOfScreen = 0.9F;  // taken by a window that had to shrink: the rest is for its frame

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

[[noreturn]] void FailWithReason(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// Left to choose, SDL tries every driver, some of them noisily, and settles for one that shows nothing.
void ChooseVideoDriver() {
  if (SDL_getenv("SDL_VIDEODRIVER") != nullptr) return;
  const auto isSet = [](const char* variable) {
    return SDL_getenv(variable) != nullptr && *SDL_getenv(variable) != '\0';
  };
  const bool x11 = isSet("DISPLAY");
  const bool wayland = isSet("WAYLAND_DISPLAY");
  if (!x11 && !wayland) {
    throw std::runtime_error("there is no display to open a window on: start the game on a desktop");
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : (x11 ? "x11" : "wayland"));
}

// While it runs, SDL turns SIGINT and SIGTERM into a quit event.
struct Library {
  Library() {
    ChooseVideoDriver();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) FailWithReason("there is no display to open a window on");
    SDL_StopTextInput();  // keys steer; they must not compose text
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { SDL_Quit(); }
};

Int2 FitToScreen(Int2 size) {
  SDL_Rect screen;
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return size;
  const Vec2 room = Vec2(screen.w, screen.h) / Vec2(size);
  const float fit = std::min(room.x, room.y);
  return fit >= 1 ? size : Int2(Vec2(size) * fit * kShareOfScreen);
}

Owned<SDL_Window> OpenWindow(const std::string& title, Int2 size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the renderer has its own
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) FailWithReason("a window with OpenGL ES 3 can't be opened");
  SDL_SetWindowMinimumSize(window, std::min(size.x, kShortestSide), std::min(size.y, kShortestSide));
  return {window, SDL_DestroyWindow};
}

Owned<void> CreateContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) FailWithReason("the graphics driver offers no OpenGL ES 3");
  return {context, SDL_GL_DeleteContext};
}

// Empty on most desktops.
Owned<SDL_Haptic> OpenMotor() {
  const bool isPresent = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0;
  Owned<SDL_Haptic> motor(isPresent ? SDL_HapticOpen(0) : nullptr, SDL_HapticClose);
  if (motor && SDL_HapticRumbleInit(motor.get()) != 0) motor.reset();
  return motor;
}

// A touchpad reports its fingers too, but they already move the mouse.
bool IsFromTouchpad(const SDL_Event& event) {
  const bool isFinger = event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION || event.type == SDL_FINGERUP;
  return isFinger && SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT;
}

void Apply(const SDL_WindowEvent& event, WindowState& state) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: state.HasFocus = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: state.HasFocus = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: state.IsInBackground = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: state.IsInBackground = false; break;
    default: break;
  }
}

void Apply(const SDL_Event& event, WindowState& state) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: state.IsClosing = true; break;
    case SDL_APP_WILLENTERBACKGROUND: state.IsInBackground = true; break;
    case SDL_APP_DIDENTERFOREGROUND: state.IsInBackground = false; break;
    case SDL_WINDOWEVENT: Apply(event.window, state); break;
    default: break;
  }
}

}  // namespace

struct Window::Platform {
  Platform(const std::string& title, Int2 size)
      : Handle(OpenWindow(title, FitToScreen(size))), Context(CreateContext(Handle.get())), Motor(OpenMotor()) {}

  Library Sdl;
  Owned<SDL_Window> Handle;
  Owned<void> Context;
  Owned<SDL_Haptic> Motor;
  InputTranslator Translator;
  std::optional<bool> VerticalSync;
};

Window::Window(const std::string& title, Int2 size) : _platform(std::make_unique<Platform>(title, size)) {}

Window::~Window() = default;

Int2 Window::Size() const {
  Int2 size;
  SDL_GL_GetDrawableSize(_platform->Handle.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

void Window::PollEvents(InputDevices& devices) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (IsFromTouchpad(event)) continue;
    Apply(event, _state);
    Int2 units;
    SDL_GetWindowSize(_platform->Handle.get(), &units.x, &units.y);
    _platform->Translator.Translate(event, {.Units = glm::max(units, 1), .Pixels = Size()}, devices);
  }
}

void Window::WaitForEvents() {
  constexpr int kLongestSleep = 200;  // milliseconds; a signal does not wake every driver
  SDL_WaitEventTimeout(nullptr, kLongestSleep);
}

void Window::Present(bool verticalSync) {
  if (std::exchange(_platform->VerticalSync, verticalSync) != verticalSync) {
    SDL_GL_SetSwapInterval(verticalSync ? 1 : 0);
  }
  SDL_GL_SwapWindow(_platform->Handle.get());
}

void Window::Rumble(HapticPulse pulse) {
  if (_platform->Motor) SDL_HapticRumblePlay(_platform->Motor.get(), pulse.Strength, pulse.Milliseconds);
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// SDL leaves the state of the desktop's message bus allocated when it quits, and offers no way to free it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// The graphics driver stays loaded: once it is gone, what its own variables pointed to looks leaked.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif
