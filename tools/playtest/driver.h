// The game under test: it runs the frames on simulated time, and does to it what a player's hand can do.
// A command that must remember something between lines keeps it in an engine::Global, which ends with the driver.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "tools/playtest/frame_stats.h"

namespace playtest {

class Driver {
 public:
  // Starts the game; destroying the driver quits it.
  Driver(const engine::EngineOptions& options, int framesPerSecond);
  ~Driver();

  uint64_t Seed() const { return _seed; }

  // One frame. Throws if the game has quit.
  void Step();
  // Times are real seconds, which pass even while the game is paused.
  void Wait(double seconds);
  // False if the time ran out first.
  bool WaitUntil(const std::function<bool()>& condition, double atMostSeconds);

  // Each runs the frame in which the game sees it. Points are screen points, from the bottom left.
  void Press(engine::Vec2 point);
  void Move(engine::Vec2 point);
  void Release();
  void Tap(engine::Vec2 point);
  void SetKey(engine::Key key, bool isDown);
  void Resize(engine::Int2 size);
  void SetInBackground(bool isInBackground);

  // Only these need a graphics context.
  void SetRendering(bool drawsEveryFrame);
  void Draw();  // this frame, to memory
  void Shoot(const std::filesystem::path& file);

  // Of the frames since the last call.
  FrameStats TakeStats();

 private:
  struct Graphics;

  Graphics& RequireGraphics();
  void CountDrawing();
  void Point(engine::PointerChange change, engine::Vec2 point);

  engine::Engine _game;
  std::unique_ptr<Graphics> _graphics;
  uint64_t _seed;
  int _framesPerSecond;
  bool _drawsEveryFrame = false;
  engine::Vec2 _pointer{0};  // the hand's own: the game does not see it while the interface has captured the input
  bool _isPressed = false;
  FrameStats _stats;
};

}  // namespace playtest
