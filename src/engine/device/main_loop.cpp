/*
 * Each turn of the loop takes the window's events, steps the engine by the time since the frame
 * before, draws, presents, and sleeps if a frame rate is set. Events are taken just before the
 * exit test, so closing the window ends the loop without a further step.
 */
#include "engine/device/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/application.h"
#include "engine/device/device.h"
#include "engine/device/haptics.h"
#include "engine/device/window.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

class FrameTimer {
 public:
  // The seconds since the frame before.
  double BeginFrame() {
    const auto now = std::chrono::steady_clock::now();
    return Seconds(now - std::exchange(_frameStart, now)).count();
  }

  // Deadlines follow one another, so that oversleeping does not add up; time lost to a slow frame is not made up.
  void KeepTo(int framesPerSecond) {
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    // At 50 frames per second the period is 20 ms: a deadline of 100 ms moves to 120, but if it is
    // 130 already, it becomes 130 and the sleep returns at once.
    _deadline = std::max(_deadline + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(_deadline);
  }

 private:
  std::chrono::steady_clock::time_point _frameStart = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point _deadline = _frameStart;
};

void TakeEvents(Window& window) {
  window.PollEvents(Input());
  if (window.Size() != Screen().Size()) Screen().Resize(window.Size());
  App().SetFocus(window.State().HasFocus);
  App().SetPaused(window.State().IsInBackground);
  if (window.State().IsClosing) App().Quit();
}

}  // namespace

int RunMainLoop(Engine& engine, Window& window, const std::function<void()>& draw) {
  App().DecimalSeparator = UserDecimalSeparator();
  // Kept for the whole loop, because the handler stays subscribed only as long as this lives.
  const Subscription motor = Haptics().Pulsed.Subscribe([&window](HapticPulse pulse) { window.Rumble(pulse); });
  FrameTimer timer;
  for (TakeEvents(window); !App().ExitStatus(); TakeEvents(window)) {
    if (App().IsPaused()) {
      // Sleeping here keeps a paused loop from spinning.
      window.WaitForEvents();
      continue;
    }
    engine.Step(timer.BeginFrame());
    draw();
    window.Present(App().VSyncCount > 0);
    if (App().TargetFrameRate > 0) timer.KeepTo(App().TargetFrameRate);
  }
  return *App().ExitStatus();
}

}  // namespace engine
