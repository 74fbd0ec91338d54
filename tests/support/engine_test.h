// The fixture that most tests stand on: a running engine with no window, a fresh save folder, and content that the
// test writes laid over the project's own. A test fails if it logs an error that it doesn't take.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/library.h"
#include "engine/content/template.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace support {

std::filesystem::path ProjectContentDir();

// Removed, with all that is in it, when it goes out of scope.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view text);  // makes the folders too

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, decltype(arg * 1.0F)(expected)) <= tolerance; }

class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  void SetUp() override { Restart(); }
  void TearDown() override { Quit(); }  // while the members of the fixture still exist

  // Adds the types that the test's content uses; the engine's own are there.
  virtual void RegisterTypes(engine::TypeRegistry& /*types*/) {}

  // Quits the game, if it runs, and makes a new engine on the same folders. No scene is loaded: see Start.
  void Restart();
  void Quit() { _engine.reset(); }
  void Start(int sceneIndex = 0) { _engine->Start(sceneIndex); }

  // `file` is relative to the content folder, without ".yaml".
  void WriteContent(std::string_view file, std::string_view yaml) const;

  // Instantiates a template written out in the test.
  engine::SceneObject& Spawn(std::string_view yaml);

  void Step(int frames = 1);
  void RunFor(double seconds);  // of real time
  bool RunUntil(const std::function<bool()>& condition, double atMostSeconds = 10);

  // Of the interface. A click goes through the pointer, as a player's does, and takes a frame.
  static bool IsVisible(std::string_view name);
  void Click(std::string_view name);

  // What was logged at that level since it was last taken.
  std::vector<std::string> TakeLog(engine::LogLevel level);
  std::vector<std::string> TakeErrors() { return TakeLog(engine::LogLevel::Error); }

  engine::EngineOptions options;  // for the next Restart
  int framesPerSecond = 60;

 private:
  TempDir _folder;
  std::vector<std::pair<engine::LogLevel, std::string>> _log;
  engine::LogSink _previousSink;
  std::unique_ptr<engine::Engine> _engine;
  int _spawned = 0;
};

}  // namespace support

namespace glm {

template <length_t N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
  *out << ")";
}

}  // namespace glm
