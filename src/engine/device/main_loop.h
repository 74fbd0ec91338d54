// Running the engine in a window, in real time.
#pragma once

#include <functional>

namespace engine {

class Engine;
class Window;

// Steps and draws at the application's frame rate until the window closes or the game quits, and gives the exit status.
// No frames run in the background.
int RunMainLoop(Engine& engine, Window& window, const std::function<void()>& draw);

}  // namespace engine
