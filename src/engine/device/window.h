// The game's window and its OpenGL ES context: the source of real input, and where the pictures go.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

struct HapticPulse;
class InputDevices;

// What the platform wants of the game, as of the latest events.
struct WindowState {
  bool HasFocus = true;
  bool IsInBackground = false;  // minimised, or behind another app on a phone
  bool IsClosing = false;       // closed, or the process was interrupted or asked to terminate
};

class Window {
 public:
  // Opens a resizable window, scaled down if `size` does not fit the screen, and makes its context current. Throws
  // std::runtime_error, with a message for the player, if there is no display or no OpenGL ES 3.
  Window(const std::string& title, Int2 size);
  ~Window();

  // In pixels, of which a high-DPI screen has several to each unit of the size that was asked for.
  Int2 Size() const;
  const WindowState& State() const { return _state; }

  // Takes the platform's events: input is queued with `devices`, and the rest changes the state.
  void PollEvents(InputDevices& devices);
  // Sleeps until there are events to take.
  void WaitForEvents();

  // Shows what was drawn; with vertical sync, waits for the screen to take it.
  void Present(bool verticalSync);
  // Does nothing if the device has no motor.
  void Rumble(HapticPulse pulse);

 private:
  struct Platform;

  std::unique_ptr<Platform> _platform;
  WindowState _state;
};

}  // namespace engine
