/*
 * Gathers bytes in a queue and lets a worker task append them to the file. The first Append starts
 * a task, which goes on until the queue is empty; appends made meanwhile only add to the queue.
 * The mutex is released during disk work, so callers don't wait for it.
 */
#include "engine/storage/saved_file_appender.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/core/tasks.h"
#include "engine/storage/files.h"

namespace engine {

// Mutex guards all the other members. The worker holds its own shared pointer, so the mutex
// outlives the worker's last unlock even if the appender is destroyed right after the wait ends.
struct SavedFileAppender::Queue {
  std::mutex Mutex;
  std::condition_variable Idle;
  std::string Waiting;
  bool IsAppending = false;
  std::optional<std::string> Outcome;
};

namespace {

std::string AppendNow(const std::filesystem::path& path, const std::string& bytes) {
  try {
    if (IsOtherThanRegularFile(path)) KeepAside(path);
    AppendToSavedFile(path, bytes);
    return {};
  } catch (const std::system_error& error) {
    return error.what();
  }
}

}  // namespace

SavedFileAppender::SavedFileAppender(std::filesystem::path path)
    : _path(std::move(path)), _queue(std::make_shared<Queue>()) {}

SavedFileAppender::~SavedFileAppender() { WaitUntilIdle(); }

// One worker at a time takes what waits, so that the file receives it in the order asked.
void SavedFileAppender::Append(std::string bytes) {
  const std::lock_guard lock(_queue->Mutex);
  _queue->Waiting += bytes;
  // The running worker looks at Waiting again under the lock before it clears IsAppending, so it
  // can't miss these bytes.
  if (_queue->IsAppending) return;
  Tasks().Run([queue = _queue, path = _path] {
    std::unique_lock lock(queue->Mutex);
    while (!queue->Waiting.empty()) {
      // Takes everything at once: if two appends arrive during a write, the next round writes them
      // together, with one outcome for both.
      const std::string taken = std::exchange(queue->Waiting, {});
      lock.unlock();
      std::string outcome = AppendNow(path, taken);
      lock.lock();
      queue->Outcome = std::move(outcome);
    }
    queue->IsAppending = false;
    queue->Idle.notify_all();
  });
  _queue->IsAppending = true;  // only once a worker has it, or nothing would end the wait for it
}

void SavedFileAppender::WaitUntilIdle() {
  std::unique_lock lock(_queue->Mutex);
  _queue->Idle.wait(lock, [this] { return !_queue->IsAppending; });
}

std::optional<std::string> SavedFileAppender::TakeOutcome() {
  const std::lock_guard lock(_queue->Mutex);
  return std::exchange(_queue->Outcome, std::nullopt);
}

}  // namespace engine
