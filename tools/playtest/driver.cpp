/*
 * Drives the game one simulated frame at a time. Input and device changes are queued or applied
 * first and a frame is run after, so the game has met the change when the call returns. Updates
 * and drawings are timed into one set of statistics, which gathers until it is taken. Graphics are
 * made on first need, so a run that draws nothing does without them.
 */
#include "tools/playtest/driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/application.h"
#include "engine/device/device.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/interface.h"

namespace playtest {

// The context is declared first, so it exists before the renderer is built and outlives it.
struct Driver::Graphics {
  engine::OffscreenContext Context;
  engine::Renderer Renderer;
};

Driver::Driver(const engine::EngineOptions& options, int framesPerSecond)
    : _game(options), _seed(options.Seed), _framesPerSecond(framesPerSecond) {
  engine::Preferences();  // locks the save folder
  _game.Start();
}

Driver::~Driver() = default;

void Driver::Step() {
  if (engine::App().ExitStatus()) throw std::runtime_error("the game has quit");
  _stats.UpdateWork.Measure([this] { _stats.Update.Measure([this] { _game.Step(1.0 / _framesPerSecond); }); });
  if (_drawsEveryFrame) Draw();
}

void Driver::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame. At 60 frames a second, 0.5 s allows 30 frames; a time of zero or less
// allows none.
bool Driver::WaitUntil(const std::function<bool()>& condition, double atMostSeconds) {
  for (auto frames = std::llround(atMostSeconds * _framesPerSecond); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

// A pointer still held is let go first, at its last point, which takes a frame of its own.
void Driver::Press(engine::Vec2 point) {
  if (_isPressed) Release();
  Point(engine::PointerChange::Pressed, point);
}

void Driver::Move(engine::Vec2 point) { Point(engine::PointerChange::Moved, point); }

void Driver::Release() { Point(engine::PointerChange::Released, _pointer); }

void Driver::Tap(engine::Vec2 point) {
  Press(point);
  Release();
}

void Driver::Point(engine::PointerChange change, engine::Vec2 point) {
  _pointer = point;
  // A move leaves the pressed state as it was.
  if (change != engine::PointerChange::Moved) _isPressed = change == engine::PointerChange::Pressed;
  engine::Input().Queue(engine::PointerInput{change, point});
  Step();
}

void Driver::SetKey(engine::Key key, bool isDown) {
  engine::Input().Queue(engine::KeyInput{key, isDown});
  Step();
}

void Driver::Resize(engine::Int2 size) {
  engine::Screen().Resize(size);
  Step();
}

void Driver::SetInBackground(bool isInBackground) {
  if (isInBackground) engine::Input().QueueReleaseOfAll();
  engine::App().SetFocus(!isInBackground);
  engine::App().SetPaused(isInBackground);
  Step();
}

void Driver::SetRendering(bool drawsEveryFrame) {
  if (drawsEveryFrame) RequireGraphics();
  _drawsEveryFrame = drawsEveryFrame;
}

void Driver::Draw() {
  engine::Renderer& renderer = RequireGraphics().Renderer;
  const auto draw = [&] { renderer.DrawOffscreen(engine::Screen().Size(), &engine::Ui()); };
  _stats.Render.Measure([&] { _stats.RenderWork.Measure(draw); });
  CountDrawing();
}

void Driver::Shoot(const std::filesystem::path& file) {
  engine::WritePicture(RequireGraphics().Renderer.Capture(engine::Screen().Size(), &engine::Ui()), file);
  CountDrawing();
}

// The fresh value gets its clocks from the member initialisers, so measuring goes on as before.
FrameStats Driver::TakeStats() { return std::exchange(_stats, {}); }

Driver::Graphics& Driver::RequireGraphics() {
  if (_graphics) return *_graphics;
  engine::TuneAllocatorForDrawing();
  _graphics = std::make_unique<Graphics>();
  return *_graphics;
}

// Reads `_graphics` unchecked, so call it only after RequireGraphics. The two maxima may come from
// different pictures.
void Driver::CountDrawing() {
  const engine::DrawStats& picture = _graphics->Renderer.Stats();
  _stats.DrawCalls = std::max(_stats.DrawCalls, picture.DrawCalls);
  _stats.Triangles = std::max(_stats.Triangles, picture.Triangles);
}

}  // namespace playtest
