/*
 * Stores each change before telling the listeners, so one that asks back reads the new state.
 */
#include "engine/core/application.h"

#include <utility>

namespace engine {

void Application::Quit(int exitStatus) {
  // Tests whether a status is set, not its value: after Quit(0), a Quit(1) changes nothing.
  if (!_exitStatus) _exitStatus = exitStatus;
}

void Application::SetPaused(bool paused) {
  if (std::exchange(_isPaused, paused) == paused) return;
  PauseChanged.Invoke(paused);
  if (paused) Suspending.Invoke();
}

void Application::SetFocus(bool focused) {
  if (std::exchange(_hasFocus, focused) != focused) FocusChanged.Invoke(focused);
}

}  // namespace engine
