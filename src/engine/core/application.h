// The running application as the game sees it: the screen, the steps of a frame, and what the device does to it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/core/math.h"

namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

// Screen points are pixels from the bottom left.
class Display {
 public:
  Int2 Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  ScreenOrientation Orientation() const {
    return _size.y < _size.x ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
  }

  // The part that no notch or system bar covers.
  Rect SafeArea() const { return _safeArea; }

  // For whatever hosts the engine. Without a safe area the whole screen is safe.
  void Resize(Int2 size, std::optional<Rect> safeArea = {}) {
    _size = glm::max(size, Int2(1));
    _safeArea = safeArea.value_or(Rect{{}, Vec2(_size)});
  }

 private:
  Int2 _size{1, 1};
  Rect _safeArea;
};

// Where the engine's modules join a frame; Engine::Step gives the order. A module is a Global that subscribes when it
// is first used, so one that a run never touches costs nothing.
struct FramePhases {
  Event<> Input;
  Event<> Pointer;
  Event<> Physics;  // once for each step of Clock::kFixedDeltaTime
  Event<> Routines;
  Event<> Tweens;
  Event<> Navigation;
  Event<> Animation;
  Event<> Particles;
  Event<> Camera;
  Event<> EndOfFrame;  // after pending destruction
};

class Application {
 public:
  std::filesystem::path SaveDir;  // the persistent data path
  int TargetFrameRate = 0;        // 0: as fast as the display allows
  int VSyncCount = 1;
  bool AudioPaused = false;
  std::string DecimalSeparator = ".";  // a window sets the one of the user's number format

  Event<bool> PauseChanged;  // true on going to the background
  Event<bool> FocusChanged;
  Event<> Suspending;     // after PauseChanged(true): the process may be killed from here on
  Event<> Quitting;       // the scenes are still whole
  Event<> TasksFinished;  // while quitting, once the worker tasks are done: the last chance to take their results

  bool IsPaused() const { return _isPaused; }
  bool HasFocus() const { return _hasFocus; }

  // Asks the host to stop after this frame and leave the process with that status. The first request stands.
  void Quit(int exitStatus = 0);
  std::optional<int> ExitStatus() const { return _exitStatus; }

  // For whatever hosts the engine. Only a change is announced.
  void SetPaused(bool paused);
  void SetFocus(bool focused);

 private:
  bool _isPaused = false;
  bool _hasFocus = true;
  std::optional<int> _exitStatus;
};

inline Display& Screen() { return Global<Display>(); }
inline FramePhases& Phases() { return Global<FramePhases>(); }
inline Application& App() { return Global<Application>(); }

}  // namespace engine
