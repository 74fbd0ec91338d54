// Worker threads for short pieces of work that the frame doesn't wait for. All are finished before the engine ends.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/global.h"

namespace engine {

class TaskPool {
 public:
  TaskPool() = default;
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;
  ~TaskPool();

  // From any thread. A task must not touch objects or the scene; what it throws is logged.
  void Run(std::function<void()> task);

  // Returns once no task is waiting or running.
  void WaitUntilIdle();

 private:
  void Work();

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<std::function<void()>> _waiting;
  int _running = 0;
  bool _stopping = false;
  std::vector<std::thread> _workers;  // started with the first task
};

inline TaskPool& Tasks() { return Global<TaskPool>(); }

}  // namespace engine
