// Worker threads for short pieces of work that the frame doesn't wait for. All are finished before the engine ends.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/global.h"

namespace engine {

class TaskPool {
 public:
  TaskPool() = default;
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;
  ~TaskPool();

  // Starts the workers, if none runs yet. While one runs the pool makes do with it; if none can be started, throws
  // std::system_error.
  void Start();

  // From any thread. A task must not touch objects or the scene; what it throws is logged. Starts the workers if need
  // be, and if none can be started, throws std::system_error and keeps nothing of the task.
  void Run(std::function<void()> task);

  // Returns once no task is waiting or running.
  void WaitUntilIdle();

 private:
  void StartWorkers();
  void Work();

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<std::function<void()>> _waiting;
  int _running = 0;
  bool _stopping = false;
  std::vector<std::thread> _workers;  // started with the engine, or with the first task
};

inline TaskPool& Tasks() { return Global<TaskPool>(); }

// A thread of the type `Thread` running `work`, or a std::system_error that names the thread that could not be started.
template <class Thread, class Work>
Thread StartThread(std::string_view name, Work&& work) {
  try {
    return Thread(std::forward<Work>(work));
  } catch (const std::system_error& error) {
    throw std::system_error(error.code(), "the " + std::string(name) + " thread cannot be started");
  }
}

}  // namespace engine
