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

void TaskPool::Run(std::function<void()> task) {
  const std::lock_guard lock(_mutex);
  _waiting.push_back(std::move(task));
  while (_workers.size() < kWorkerCount) _workers.emplace_back([this] { Work(); });
  _changed.notify_all();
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
