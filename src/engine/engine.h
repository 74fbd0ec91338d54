// One run of the game. A host (the window, playtest, a test) makes the engine, steps it and draws between the steps.
// There is one at a time, and everything reached through Global ends with it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace engine {

class TypeRegistry;

struct EngineOptions {
  std::vector<std::filesystem::path> ContentDirs;  // a file in an earlier folder hides the same file in a later one
  std::filesystem::path SaveDir;
  std::function<void(TypeRegistry&)> RegisterTypes;  // the game's; the engine registers its own
  Int2 ScreenSize{720, 1280};
  uint64_t Seed = 1;
  Clock::TimePoint UtcAtStart = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1} + std::chrono::hours{12};
  std::chrono::seconds UtcOffset{0};
};

class Engine {
 public:
  // Leaves an empty active scene, which is all that a test of a few objects needs.
  explicit Engine(const EngineOptions& options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Quits: announces it, finishes the worker tasks, destroys the scenes and then every Global.
  ~Engine();

  // Runs the load-time hooks and loads the first scene. Throws ContentError if that can't be read.
  void Start(int sceneIndex = 0);

  // One frame, all but the drawing, `realSeconds` after the one before.
  void Step(double realSeconds);
};

}  // namespace engine
