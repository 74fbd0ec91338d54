#include "engine/core/tasks.h"

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr size_t kWorkerCount = 2;

}  // namespace

TaskPool::~TaskPool() {
  WaitUntilIdle();
  {
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _changed.notify_all();
  for (std::thread& worker : _workers) worker.join();
}

void TaskPool::Start() {
  const std::lock_guard lock(_mutex);
  StartWorkers();
}

// A task is queued only once a worker is there to take it, or nothing would ever end it and the pool would wait for
// it for ever.
void TaskPool::Run(std::function<void()> task) {
  const std::lock_guard lock(_mutex);
  StartWorkers();
  _waiting.push_back(std::move(task));
  _changed.notify_all();
}

void TaskPool::StartWorkers() {
  if (!_workers.empty()) return;
  _workers.reserve(kWorkerCount);
  while (_workers.size() < kWorkerCount) {
    try {
      _workers.push_back(StartThread<std::thread>("worker", [this] { Work(); }));
    } catch (const std::system_error&) {
      if (_workers.empty()) throw;
      return;
    }
  }
}

void TaskPool::WaitUntilIdle() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return _waiting.empty() && _running == 0; });
}

void TaskPool::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _stopping || !_waiting.empty(); });
    if (_waiting.empty()) return;
    std::function<void()> task = std::move(_waiting.front());
    _waiting.pop_front();
    ++_running;
    lock.unlock();
    try {
      task();
    } catch (const std::exception& exception) {
      LogError("worker task: {}", exception.what());
    }
    task = nullptr;  // what it captured ends before the pool counts as idle
    lock.lock();
    --_running;
    _changed.notify_all();
  }
}

}  // namespace engine
